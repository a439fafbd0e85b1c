// FACTORA and its table: factor A of the geometric chart for components under external or
// compressive loading (ASME II-D Subpart 3, Fig. G), from L/Do and Do/t.
//
// Sources of the table:
//  - Do/t 4 to 125: the tabulated Fig. G values of the public repository
//    sebastienblanchet/ASME, file csv/IID_FigG.csv. That file carries exponent typos; the 19
//    values marked "corrected" below are taken a power of ten from the file's digits, and each
//    agrees within 1.5 % with the elastic buckling relation below. The Do/t 4 curve is the
//    published chart's, as its tabulated points read. The thick curves (Do/t 4-10)
//    lie 1-6 % above the relation, as the published chart does; the first points of the
//    Do/t 50, 60 and 80 curves lie 10-21 % below it where the chart turns at its top edge.
//  - Do/t 150 to 800: authored from the elastic buckling relation of a cylinder under uniform
//    external pressure with end load (von Mises, Windenburg-Trilling), A = Pcr Do / (2 E t):
//      A = [lam^4/(n^2+lam^2)^2 + (t/R)^2 (n^2+lam^2-1)^2 / (12 (1-nu^2))] / (n^2 - 1 + lam^2/2),
//      lam = pi R / L, R = Do/2, nu = 0.3, minimised over a continuous n >= 2 (the smooth
//      envelope of the chart), four significant figures. It reproduces the printed Do/t 1000
//      curve within 0.5 % at every point. Not values read off the published chart.
//  - Do/t 1000: the published chart's tabulated curve up to the
//    chart's left edge (L/Do 4.2); beyond the edge, and for the curves of Do/t 400-800 past
//    A = 9.57e-6, the points follow the same relation out to L/Do 50 (down to the
//    long-cylinder value of about 1.1 (t/Do)^2) instead of a flat continuation at the edge,
//    which would overstate A up to 8.5 times.
#include <cmath>

#include "extpressure/chart_service.hpp"
#include "frame/host_interface.hpp"
#include "materials/design_data.hpp"
#include "platform/chart_library.hpp"

namespace durno {

namespace {

// clang-format off
constexpr std::array<FactorACurve, 24> kFactorA = {{
    // Do/t 4: the printed curve (equal to IID_FigG.csv)
    {4.0f, 9,
     {2.2f, 2.6f, 3.0f, 4.0f, 5.0f, 7.0f, 10.0f, 30.0f, 50.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0.0959f, 0.0884f, 0.0839f, 0.0783f, 0.0759f, 0.0739f, 0.0729f, 0.072f, 0.072f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // Do/t 5: IID_FigG.csv
    {5.0f, 11,
     {1.4f, 1.6f, 2.0f, 2.4f, 3.0f, 4.0f, 5.0f, 7.0f, 10.0f, 30.0f, 50.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0.0929f, 0.0802f, 0.0658f, 0.0586f, 0.0532f, 0.0494f, 0.0478f, 0.0465f, 0.0459f, 0.0454f, 0.0453f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // Do/t 6: IID_FigG.csv
    {6.0f, 11,
     {1.2f, 1.6f, 2.0f, 2.4f, 3.0f, 4.0f, 5.0f, 7.0f, 10.0f, 30.0f, 50.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {0.0837f, 0.0584f, 0.0469f, 0.0411f, 0.0369f, 0.0341f, 0.0329f, 0.032f, 0.0316f, 0.0312f, 0.0312f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // Do/t 8: IID_FigG.csv
    {8.0f, 13,
     {0.74f, 0.8f, 1.0f, 1.6f, 2.0f, 2.4f, 3.0f, 4.0f, 5.0f, 7.0f, 10.0f, 20.0f, 50.0f, 0, 0, 0, 0, 0, 0, 0, 0},
     {0.0968f, 0.0875f, 0.066f, 0.0372f, 0.0285f, 0.0242f, 0.0212f, 0.0192f, 0.0184f, 0.0179f, 0.0176f, 0.0174f, 0.0174f, 0, 0, 0, 0, 0, 0, 0, 0}},
    // Do/t 10: IID_FigG.csv
    {10.0f, 13,
     {0.56f, 0.7f, 1.0f, 1.2f, 2.0f, 2.4f, 3.0f, 4.0f, 5.0f, 7.0f, 10.0f, 16.0f, 50.0f, 0, 0, 0, 0, 0, 0, 0, 0},
     {0.0964f, 0.072f, 0.0463f, 0.0371f, 0.0201f, 0.0165f, 0.0139f, 0.0124f, 0.0118f, 0.0114f, 0.0112f, 0.0111f, 0.0111f, 0, 0, 0, 0, 0, 0, 0, 0}},
    // Do/t 15: IID_FigG.csv; corrected: L/Do 2.4 (x0.1)
    {15.0f, 14,
     {0.34f, 0.4f, 0.6f, 1.0f, 1.2f, 2.0f, 2.4f, 3.0f, 4.0f, 5.0f, 6.0f, 10.0f, 40.0f, 50.0f, 0, 0, 0, 0, 0, 0, 0},
     {0.0968f, 0.077f, 0.0453f, 0.0244f, 0.0197f, 0.0109f, 0.0089f, 0.00691f, 0.00573f, 0.00534f, 0.00516f, 0.00497f, 0.0049f, 0.0049f, 0, 0, 0, 0, 0, 0, 0}},
    // Do/t 20: IID_FigG.csv; corrected: L/Do 0.24 (x10), L/Do 0.4 (x10), L/Do 0.6 (x10), L/Do 0.8 (x10), L/Do 1 (x10), L/Do 1.2 (x10)
    {20.0f, 15,
     {0.24f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 2.0f, 3.0f, 3.4f, 4.0f, 5.0f, 7.0f, 10.0f, 40.0f, 50.0f, 0, 0, 0, 0, 0, 0},
     {0.0982f, 0.0477f, 0.0286f, 0.0203f, 0.0156f, 0.0127f, 0.00713f, 0.00446f, 0.00388f, 0.00342f, 0.00308f, 0.00287f, 0.0028f, 0.00275f, 0.00275f, 0, 0, 0, 0, 0, 0}},
    // Do/t 25: IID_FigG.csv
    {25.0f, 17,
     {0.2f, 0.3f, 0.5f, 0.8f, 1.0f, 1.2f, 2.0f, 3.0f, 3.4f, 4.0f, 4.4f, 5.0f, 6.0f, 7.0f, 10.0f, 30.0f, 50.0f, 0, 0, 0, 0},
     {0.0877f, 0.0484f, 0.025f, 0.0143f, 0.0111f, 0.00902f, 0.00508f, 0.00323f, 0.00278f, 0.00235f, 0.00219f, 0.00204f, 0.00191f, 0.00186f, 0.0018f, 0.00176f, 0.00176f, 0, 0, 0, 0}},
    // Do/t 30: IID_FigG.csv; corrected: L/Do 0.16 (x10), L/Do 1 (x0.1)
    {30.0f, 18,
     {0.16f, 0.2f, 0.3f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 2.0f, 3.0f, 4.0f, 4.4f, 5.0f, 6.0f, 7.0f, 10.0f, 30.0f, 50.0f, 0, 0, 0},
     {0.0904f, 0.0635f, 0.0357f, 0.0246f, 0.015f, 0.0108f, 0.00838f, 0.00683f, 0.00388f, 0.00246f, 0.00177f, 0.00161f, 0.00147f, 0.00136f, 0.0013f, 0.00125f, 0.00122f, 0.00122f, 0, 0, 0}},
    // Do/t 40: IID_FigG.csv; corrected: L/Do 5 (x0.1)
    {40.0f, 18,
     {0.12f, 0.2f, 0.3f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 2.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 10.0f, 16.0f, 40.0f, 50.0f, 0, 0, 0},
     {0.0864f, 0.0385f, 0.0222f, 0.0155f, 0.00958f, 0.00691f, 0.00539f, 0.00441f, 0.00252f, 0.00117f, 0.000912f, 0.000804f, 0.000756f, 0.000731f, 0.000708f, 0.000692f, 0.000688f, 0.000688f, 0, 0, 0}},
    // Do/t 50: IID_FigG.csv; corrected: L/Do 0.6 (x0.1), L/Do 0.8 (x0.1), L/Do 4 (x0.1), L/Do 5 (x0.1)
    {50.0f, 19,
     {0.08f, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.8f, 1.0f, 2.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 10.0f, 12.0f, 16.0f, 40.0f, 50.0f, 0, 0},
     {0.093f, 0.0782f, 0.0263f, 0.0154f, 0.0108f, 0.00677f, 0.0049f, 0.00384f, 0.00181f, 0.000842f, 0.000652f, 0.000548f, 0.000502f, 0.000478f, 0.000458f, 0.000449f, 0.000444f, 0.00044f, 0.00044f, 0, 0}},
    // Do/t 60: IID_FigG.csv
    {60.0f, 18,
     {0.07f, 0.1f, 0.14f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 2.0f, 3.0f, 4.0f, 6.0f, 7.0f, 8.0f, 10.0f, 14.0f, 40.0f, 50.0f, 0, 0, 0},
     {0.0954f, 0.0556f, 0.0323f, 0.0193f, 0.00812f, 0.0051f, 0.00371f, 0.00291f, 0.00138f, 0.000886f, 0.000645f, 0.000409f, 0.000364f, 0.000341f, 0.000322f, 0.00031f, 0.000306f, 0.000306f, 0, 0, 0}},
    // Do/t 80: IID_FigG.csv; corrected: L/Do 0.24 (x0.1), L/Do 2 (x0.1)
    {80.0f, 19,
     {0.05f, 0.07f, 0.09f, 0.1f, 0.14f, 0.2f, 0.24f, 0.4f, 0.6f, 0.8f, 1.0f, 2.0f, 4.0f, 6.6f, 8.0f, 10.0f, 14.0f, 30.0f, 50.0f, 0, 0},
     {0.099f, 0.0608f, 0.0391f, 0.0328f, 0.0196f, 0.012f, 0.0095f, 0.00516f, 0.00328f, 0.00239f, 0.00188f, 0.000895f, 0.000424f, 0.000241f, 0.000205f, 0.000186f, 0.000176f, 0.000172f, 0.000172f, 0, 0}},
    // Do/t 100: IID_FigG.csv
    {100.0f, 17,
     {0.05f, 0.07f, 0.1f, 0.14f, 0.2f, 0.4f, 0.5f, 0.8f, 1.0f, 2.0f, 4.0f, 6.0f, 8.0f, 10.0f, 14.0f, 25.0f, 50.0f, 0, 0, 0, 0},
     {0.0741f, 0.0398f, 0.022f, 0.0133f, 0.00831f, 0.00364f, 0.00283f, 0.0017f, 0.00134f, 0.000641f, 0.000305f, 0.000195f, 0.000142f, 0.000124f, 0.000114f, 0.00011f, 0.00011f, 0, 0, 0, 0}},
    // Do/t 125: IID_FigG.csv; corrected: L/Do 0.14 (x0.1), L/Do 1 (x0.1), L/Do 9 (x0.1)
    {125.0f, 20,
     {0.05f, 0.06f, 0.08f, 0.1f, 0.14f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 2.0f, 4.0f, 6.0f, 9.0f, 10.0f, 12.0f, 14.0f, 20.0f, 40.0f, 50.0f, 0},
     {0.048f, 0.0344f, 0.021f, 0.0148f, 0.00917f, 0.00578f, 0.00257f, 0.00165f, 0.00121f, 0.000955f, 0.000459f, 0.00022f, 0.000141f, 9.04e-5f, 8.37e-5f, 7.7e-5f, 7.4e-5f, 7.13e-5f, 7.04e-5f, 7.04e-5f, 0}},
    // Do/t 150: the buckling relation
    {150.0f, 20,
     {0.05f, 0.071f, 0.101f, 0.143f, 0.204f, 0.289f, 0.411f, 0.584f, 0.83f, 1.0f, 1.68f, 2.38f, 3.38f, 4.81f, 6.83f, 9.7f, 13.8f, 19.6f, 27.8f, 50.0f, 0},
     {0.0338f, 0.01833f, 0.01062f, 0.006579f, 0.004208f, 0.002793f, 0.00188f, 0.001282f, 0.0008809f, 0.0007235f, 0.0004195f, 0.000291f, 0.0002008f, 0.0001375f, 9.358e-5f, 6.356e-5f, 5.262e-5f, 4.985e-5f, 4.913e-5f, 4.888e-5f, 0}},
    // Do/t 200: the buckling relation
    {200.0f, 21,
     {0.05f, 0.0701f, 0.0984f, 0.138f, 0.194f, 0.272f, 0.381f, 0.535f, 0.75f, 1.0f, 1.48f, 2.07f, 2.9f, 4.07f, 5.72f, 8.02f, 11.2f, 15.8f, 22.1f, 31.1f, 50.0f},
     {0.01957f, 0.01114f, 0.006738f, 0.004292f, 0.002822f, 0.001907f, 0.00131f, 0.0009072f, 0.0006336f, 0.0004683f, 0.000311f, 0.0002192f, 0.000154f, 0.0001077f, 7.475e-5f, 5.158e-5f, 3.57e-5f, 2.963e-5f, 2.807e-5f, 2.764e-5f, 2.751e-5f}},
    // Do/t 250: the buckling relation
    {250.0f, 21,
     {0.05f, 0.0704f, 0.0993f, 0.14f, 0.197f, 0.278f, 0.391f, 0.551f, 0.776f, 1.0f, 1.54f, 2.17f, 3.06f, 4.31f, 6.07f, 8.56f, 12.1f, 17.0f, 23.9f, 33.7f, 50.0f},
     {0.0129f, 0.007455f, 0.004567f, 0.002931f, 0.001945f, 0.001314f, 0.0009031f, 0.0006253f, 0.0004358f, 0.0003344f, 0.0002135f, 0.0001495f, 0.0001045f, 7.287e-5f, 5.055e-5f, 3.472e-5f, 2.358e-5f, 1.917e-5f, 1.801e-5f, 1.77e-5f, 1.761e-5f}},
    // Do/t 300: the buckling relation
    {300.0f, 20,
     {0.05f, 0.0721f, 0.104f, 0.15f, 0.216f, 0.311f, 0.448f, 0.646f, 1.0f, 1.34f, 1.93f, 2.78f, 4.01f, 5.78f, 8.33f, 12.0f, 17.3f, 24.9f, 36.0f, 50.0f, 0},
     {0.009229f, 0.005241f, 0.003173f, 0.00201f, 0.001313f, 0.000875f, 0.00059f, 0.0004006f, 0.0002539f, 0.0001875f, 0.0001286f, 8.804e-5f, 6.004e-5f, 4.076e-5f, 2.746e-5f, 1.827e-5f, 1.367e-5f, 1.256e-5f, 1.23e-5f, 1.224e-5f, 0}},
    // Do/t 400: the buckling relation, past the chart edge to L/Do 50
    {400.0f, 21,
     {0.05f, 0.0698f, 0.0976f, 0.136f, 0.19f, 0.266f, 0.371f, 0.519f, 0.725f, 1.0f, 1.41f, 1.98f, 2.76f, 3.86f, 5.39f, 7.52f, 10.5f, 14.7f, 22.1f, 33.2f, 50.0f},
     {0.005493f, 0.003355f, 0.002147f, 0.001427f, 0.0009682f, 0.0006657f, 0.0004646f, 0.0003256f, 0.0002296f, 0.0001646f, 0.0001155f, 8.139e-5f, 5.777e-5f, 4.078e-5f, 2.873e-5f, 2.015e-5f, 1.401e-5f, 9.603e-6f, 7.415e-6f, 6.98e-6f, 6.892e-6f}},
    // Do/t 500: the buckling relation, past the chart edge to L/Do 50
    {500.0f, 21,
     {0.05f, 0.07f, 0.0981f, 0.137f, 0.193f, 0.27f, 0.378f, 0.53f, 0.742f, 1.0f, 1.46f, 2.04f, 2.86f, 4.0f, 5.61f, 7.86f, 11.0f, 16.1f, 23.5f, 34.2f, 50.0f},
     {0.003703f, 0.002294f, 0.001483f, 0.0009926f, 0.0006714f, 0.0004643f, 0.0003238f, 0.0002269f, 0.00016f, 0.0001176f, 7.968e-5f, 5.652e-5f, 3.992e-5f, 2.821e-5f, 1.981e-5f, 1.385e-5f, 9.628e-6f, 6.29e-6f, 4.82e-6f, 4.493e-6f, 4.418e-6f}},
    // Do/t 600: the buckling relation, past the chart edge to L/Do 50
    {600.0f, 21,
     {0.05f, 0.0705f, 0.0993f, 0.14f, 0.197f, 0.278f, 0.392f, 0.553f, 0.779f, 1.0f, 1.55f, 2.18f, 3.07f, 4.33f, 6.11f, 8.61f, 12.2f, 17.4f, 24.7f, 35.2f, 50.0f},
     {0.002696f, 0.001677f, 0.001089f, 0.000726f, 0.0004944f, 0.0003399f, 0.0002359f, 0.0001646f, 0.0001155f, 8.933e-5f, 5.7e-5f, 4.019e-5f, 2.827e-5f, 1.981e-5f, 1.383e-5f, 9.616e-6f, 6.594e-6f, 4.434e-6f, 3.399e-6f, 3.138e-6f, 3.074e-6f}},
    // Do/t 800: the buckling relation, past the chart edge to L/Do 50
    {800.0f, 21,
     {0.05f, 0.0702f, 0.0985f, 0.138f, 0.194f, 0.272f, 0.382f, 0.536f, 0.753f, 1.0f, 1.48f, 2.08f, 2.92f, 4.1f, 5.76f, 8.26f, 11.8f, 17.0f, 24.3f, 34.9f, 50.0f},
     {0.001648f, 0.001051f, 0.0006939f, 0.00047f, 0.0003222f, 0.0002239f, 0.0001565f, 0.00011f, 7.748e-5f, 5.793e-5f, 3.881e-5f, 2.742e-5f, 1.938e-5f, 1.367e-5f, 9.61e-6f, 6.584e-6f, 4.496e-6f, 3.011e-6f, 2.083e-6f, 1.804e-6f, 1.738e-6f}},
    // Do/t 1000: the printed curve to L/Do 4.2, the relation beyond
    {1000.0f, 19,
     {0.05f, 0.06f, 0.07f, 0.09f, 0.12f, 0.16f, 0.2f, 0.4f, 0.7f, 1.0f, 2.0f, 4.0f, 4.2f, 6.0f, 10.0f, 15.0f, 20.0f, 30.0f, 50.0f, 0, 0},
     {0.00113f, 0.000891f, 0.000733f, 0.000541f, 0.000388f, 0.000282f, 0.000221f, 0.000106f, 5.96e-5f, 4.14e-5f, 2.04e-5f, 1.01e-5f, 9.57e-6f, 6.616e-6f, 3.871e-6f, 2.502e-6f, 1.82e-6f, 1.257e-6f, 1.12e-6f, 0, 0}},
}};
// clang-format on

}  // namespace

std::span<const FactorACurve, 24> FactorATable() { return kFactorA; }

void FACTORA(Real& doOverT, Real& lOverDo, Real& factorA) {
  // 1. The material library's chart, when the host asks for it: nothing else is done.
  if (HostUseMaterialLibrary() != 0) {
    BRIXTAL_EPUG0(doOverT, lOverDo, factorA);
    return;
  }
  // 2. L/Do held to the chart's range, in the caller's variable.
  if (!(lOverDo <= 50.0f)) lOverDo = 50.0f;
  if (!(lOverDo >= 0.05f)) lOverDo = 0.05f;

  // 3. The two curves around Do/t (both the last above Do/t 1000, both the first below 4).
  std::size_t upper = kFactorA.size() - 1;
  for (std::size_t k = 0; k < kFactorA.size(); ++k)
    if (kFactorA[k].doOverT >= doOverT) {
      upper = k;
      break;
    }
  const std::size_t lower = upper == 0 || !(doOverT <= kFactorA.back().doOverT) ? upper : upper - 1;

  // 4.-5. A on each curve, log-log between its points around L/Do.
  auto onCurve = [&](const FactorACurve& c) {
    const std::size_t n = static_cast<std::size_t>(c.points);
    std::size_t up = n;
    for (std::size_t k = 0; k < n; ++k)
      if (c.lOverDo[k] >= lOverDo) {
        up = k;
        break;
      }
    if (up == n) return c.a[n - 1];
    if (up == 0) return c.a[0];
    Real x = lOverDo, y = c.a[up - 1];
    INTERP2(c.lOverDo[up - 1], c.a[up - 1], c.lOverDo[up], c.a[up], x, y, 4, 1);
    return y;
  };
  const Real au = onCurve(kFactorA[upper]);
  if (lower == upper) {
    factorA = au;
    return;
  }
  // 6. A at Do/t, log-log between the two curves.
  const Real al = onCurve(kFactorA[lower]);
  Real x = doOverT, y = au;
  INTERP2(au, kFactorA[upper].doOverT, al, kFactorA[lower].doOverT, y, x, 4, 2);
  factorA = y;
}

}  // namespace durno
