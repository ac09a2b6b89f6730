#include "SlitIntegral.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int nodeCount = 16;
// The largest phase a panel spans, rad.
constexpr double panelPhase = 6.0;
// The edge waves' expansion is used where each term is below this part of
// the one before.
constexpr double expansionRatio = 1e-4;

struct GaussLegendre {
    std::array<double, nodeCount> nodes{};
    std::array<double, nodeCount> weights{};

    GaussLegendre()
    {
        for (int i = 0; i < nodeCount; ++i) {
            double t = std::cos(M_PI * (i + 0.75) / (nodeCount + 0.5));
            double derivative = 0.0;
            for (int iteration = 0; iteration < 100; ++iteration) {
                double previous = 1.0, current = t;
                for (int n = 2; n <= nodeCount; ++n) {
                    const double next = ((2 * n - 1) * t * current - (n - 1) * previous) / n;
                    previous = current;
                    current = next;
                }
                derivative = nodeCount * (t * current - previous) / (t * t - 1.0);
                const double shift = current / derivative;
                t -= shift;
                if (std::fabs(shift) < 1e-16)
                    break;
            }
            nodes[i] = t;
            weights[i] = 2.0 / ((1.0 - t * t) * derivative * derivative);
        }
    }
};

struct Geometry {
    double x, k, distance;

    double r(double p) const { return std::hypot(x - p, distance); }
    // k (r - distance), exact to the last bits at any angle.
    double phase(double p) const
    {
        const double u = x - p;
        return k * u * u / (r(p) + distance);
    }
    std::complex<double> integrand(double p) const { return std::polar(1.0 / r(p), phase(p)); }
};

// Gauss–Legendre panels over [from, to], where the phase is monotonic.
std::complex<double> byPanels(const Geometry& g, double from, double to)
{
    static const GaussLegendre rule;
    if (!(to > from))
        return {};
    const double farthest = std::max(std::fabs(g.x - from), std::fabs(g.x - to));
    const double steepest = g.k * farthest / std::hypot(farthest, g.distance);
    const int panels = static_cast<int>(std::ceil(steepest * (to - from) / panelPhase)) + 1;
    const double width = (to - from) / panels;
    std::complex<double> sum;
    for (int panel = 0; panel < panels; ++panel) {
        const double middle = from + (panel + 0.5) * width;
        for (int i = 0; i < nodeCount; ++i)
            sum += rule.weights[i] * g.integrand(middle + rule.nodes[i] * width / 2);
    }
    return sum * (width / 2);
}

// Integrated by parts thrice: sum over n of (-1)^n (1/i)^(n+1) [h_n e^{iφ}]
// from the first edge to the second, with h_0 = (1/r) / φ', h_n = h_{n-1}' / φ'
// and φ' = -k u / r, u = x - p.
std::complex<double> byEdgeWaves(const Geometry& g, double from, double to)
{
    const auto edge = [&g](double p) {
        const double u = g.x - p, r = g.r(p), k = g.k;
        const double h0 = -1.0 / (k * u);
        const double h1 = r / (k * k * u * u * u);
        const double h2 = 1.0 / (k * k * k * u * u * u) - 3.0 * r * r / (k * k * k * u * u * u * u * u);
        const std::complex<double> i(0.0, 1.0);
        return std::polar(1.0, g.phase(p)) * (h0 / i - h1 / (i * i) + h2 / (i * i * i));
    };
    return edge(to) - edge(from);
}

bool edgeWavesConverge(const Geometry& g, double p)
{
    const double u = g.x - p;
    return g.r(p) / (g.k * u * u) < expansionRatio;
}

}  // namespace

std::complex<double> slitAmplitude(double x, double centre, double width, double wavelength, double distance)
{
    const Geometry g{x, 2.0 * M_PI / wavelength, distance};
    const double from = centre - width / 2, to = centre + width / 2;
    if (x > from && x < to)  // the stationary point of the phase splits the slit
        return byPanels(g, from, x) + byPanels(g, x, to);
    if (edgeWavesConverge(g, from) && edgeWavesConverge(g, to))
        return byEdgeWaves(g, from, to);
    return byPanels(g, from, to);
}
