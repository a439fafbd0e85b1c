# The message texts of the command-line host (msgtext): one line per catalogued message,
# compiled into the host from report/message_catalogue.hpp (the rule is in the top
# CMakeLists.txt, beside the host).
add_executable(msgtext ${CMAKE_CURRENT_SOURCE_DIR}/msgtext.cpp)
