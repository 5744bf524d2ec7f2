/*
 * Softens and colours coverage masks on the CPU. A blur runs one normalized row kernel twice, each
 * pass turning rows into columns, so the second pass both blurs the other way and restores the
 * orientation. Tinting is a separate step that maps coverage through a table of 256 premultiplied
 * colours.
 */
#include "Lumaquintrel/DivuduvoControls/Painting/Masks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace lq {
namespace {

std::vector<float> gaussianKernel(double sigma) {
    const int reach = static_cast<int>(std::ceil(blurReach * sigma));
    std::vector<float> kernel;
    for (int distance = -reach; distance <= reach; ++distance)
        kernel.push_back(static_cast<float>(std::exp(-distance * distance / (2 * sigma * sigma))));
    const float total = std::accumulate(kernel.begin(), kernel.end(), 0.0F);
    // Weights that sum to 1 keep evenly covered areas at their coverage.
    for (float& weight : kernel)
        weight /= total;
    return kernel;
}

/// Blurs each row and writes it as a column, so that two passes blur both ways.
QImage blurredAndTransposed(const QImage& mask, const std::vector<float>& kernel) {
    QImage result{mask.size().transposed(), QImage::Format_Alpha8};
    uchar* const pixels = result.bits();
    const qsizetype stride = result.bytesPerLine();
    const int width = mask.width();
    // The zeros on both sides count as clear, so coverage fades towards the mask's edges, and the
    // result never grows to hold the spread.
    std::vector<float> paddedRow(width + kernel.size());
    for (int y = 0; y < mask.height(); ++y) {
        std::copy_n(mask.constScanLine(y), width, paddedRow.begin() + std::ssize(kernel) / 2);
        // Starting the sum at 0.5 makes the cast round to nearest.
        for (int x = 0; x < width; ++x)
            pixels[x * stride + y] =
                static_cast<uchar>(std::inner_product(kernel.begin(), kernel.end(), paddedRow.begin() + x, 0.5F));
    }
    return result;
}

}  // namespace

QImage blurred(const QImage& mask, double sigma) {
    // A zero `sigma` would divide by zero in the kernel.
    if (sigma <= 0)
        return mask;
    const auto kernel = gaussianKernel(sigma);
    return blurredAndTransposed(blurredAndTransposed(mask, kernel), kernel);
}

QImage tinted(const QImage& mask, const QColor& color) {
    std::array<QRgb, 256> shades{};
    for (int coverage = 0; coverage < std::ssize(shades); ++coverage) {
        // Coverage 128 under a half-transparent colour gives alpha 64.
        const int alpha = qRound(static_cast<float>(coverage) * color.alphaF());
        shades[coverage] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), alpha));
    }
    QImage result{mask.size(), QImage::Format_ARGB32_Premultiplied};
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        std::transform(row, row + mask.width(), reinterpret_cast<QRgb*>(result.scanLine(y)),
                       [&](uchar coverage) { return shades[coverage]; });
    }
    return result;
}

}  // namespace lq
