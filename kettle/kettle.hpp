// The kettle shell: the shell-side pressure parts of a kettle-type shell, in which the port
// cylinder (component 1) widens through a cone (component 126) into the kettle shell (component
// 127), with the reinforcing rings of the two cone-to-cylinder junctions (components 183 and
// 184).
#pragma once

namespace durno {

// The kettle shell design (no arguments), run in the calculation pass after the job input has
// been loaded and the port cylinder (component 1) and the head that closes the kettle shell
// (component 7) have been designed and saved. It sizes the kettle shell where its diameter and
// length are not given, designs the two cylinders and the cone, checks both cone-to-cylinder
// junctions, and under Division 2 runs the junction stress analysis. It leaves its results in
// CMPTAB and in the component record file slots 1, 126, 127, 183 and 184; it writes no report.
void KETT();

}  // namespace durno
