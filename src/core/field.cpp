#include "core/field.h"
#include "core/field_detail.h"
#include "core/parallel_for.h"

#include <algorithm>
#include <cmath>
#include <experimental/simd>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VOLTARIS_FIELD_AVX2 1
#endif

#include <tbb/blocked_range.h>

namespace core {

void ChargeArray::clear() {
    x.clear();
    y.clear();
    q.clear();
}

void ChargeArray::push(double cx, double cy, double cq) {
    x.push_back(cx);
    y.push_back(cy);
    q.push_back(cq);
}

namespace {

double factorPow(double kq, double r2) {
    double f = r2 == 0.0 ? maxFactor : kq / std::pow(r2, 1.5);
    if (f > maxFactor) f = maxFactor;
    return f;
}

template <double (*Factor)(double, double)>
FieldVec sumOverCharges(const ChargeArray& c, double px, double py) {
    FieldVec e;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double dx = px - c.x[i], dy = py - c.y[i];
        const double f = Factor(fieldConstant * c.q[i], dx * dx + dy * dy);
        e.x += f * dx;
        e.y += f * dy;
    }
    return e;
}

// fieldAtAll works on tiles of probes: for each charge in turn, every probe of the tile takes its
// contribution, so each probe still sums its charges in array order, while the lanes of the
// vector registers hold neighbouring probes. The loop is written with std::experimental::simd
// because g++ cannot vectorise it on its own: with the default -fmath-errno sqrt is a call that may
// set errno, and with -ftrapping-math it keeps the division behind the r2 == 0 test as a branch.
namespace stdx = std::experimental;
using Lanes = stdx::native_simd<double>;
constexpr std::size_t tileSize = 64; // a multiple of every native lane count
static_assert(tileSize % Lanes::size() == 0);

struct alignas(std::max<std::size_t>(32, stdx::memory_alignment_v<Lanes>)) Tile {
    double px[tileSize], py[tileSize], ex[tileSize], ey[tileSize];
};

void addCharge(Tile& t, double cx, double cy, double kq) {
    for (std::size_t j = 0; j < tileSize; j += Lanes::size()) {
        const Lanes dx = Lanes(t.px + j, stdx::vector_aligned) - cx;
        const Lanes dy = Lanes(t.py + j, stdx::vector_aligned) - cy;
        const Lanes r2 = dx * dx + dy * dy;
        Lanes f = kq / (r2 * stdx::sqrt(r2));
        where(r2 == 0.0, f) = maxFactor;
        where(f > maxFactor, f) = maxFactor;
        (Lanes(t.ex + j, stdx::vector_aligned) + f * dx).copy_to(t.ex + j, stdx::vector_aligned);
        (Lanes(t.ey + j, stdx::vector_aligned) + f * dy).copy_to(t.ey + j, stdx::vector_aligned);
    }
}

#ifdef VOLTARIS_FIELD_AVX2
// The same in the four lanes of AVX2, where the processor has it (most do; the baseline of
// x86-64 has two lanes): the same operations in the same order, so the same bits. No FMA, which
// would round r2 and the sums differently.
[[gnu::target("avx2")]] void addChargeAvx2(Tile& t, double cx, double cy, double kq) {
    const __m256d x = _mm256_set1_pd(cx), y = _mm256_set1_pd(cy), k = _mm256_set1_pd(kq);
    const __m256d bound = _mm256_set1_pd(maxFactor), zero = _mm256_setzero_pd();
    for (std::size_t j = 0; j < tileSize; j += 4) {
        const __m256d dx = _mm256_sub_pd(_mm256_load_pd(t.px + j), x);
        const __m256d dy = _mm256_sub_pd(_mm256_load_pd(t.py + j), y);
        const __m256d r2 = _mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy));
        __m256d f = _mm256_div_pd(k, _mm256_mul_pd(r2, _mm256_sqrt_pd(r2)));
        f = _mm256_blendv_pd(f, bound, _mm256_cmp_pd(r2, zero, _CMP_EQ_OQ));
        f = _mm256_blendv_pd(f, bound, _mm256_cmp_pd(f, bound, _CMP_GT_OQ));
        _mm256_store_pd(t.ex + j, _mm256_add_pd(_mm256_load_pd(t.ex + j), _mm256_mul_pd(f, dx)));
        _mm256_store_pd(t.ey + j, _mm256_add_pd(_mm256_load_pd(t.ey + j), _mm256_mul_pd(f, dy)));
    }
}

// Also checks that the system keeps the AVX registers.
const bool hasAvx2 = [] {
    __builtin_cpu_init(); // may run before the run-time library's own initialisation
    return __builtin_cpu_supports("avx2") != 0;
}();
#endif

// Probes [begin, end), at most one tile. The unused tail of a tile computes padding, not output.
void fieldOfTile(const ChargeArray& c, const FieldProbes& p, std::size_t begin, std::size_t end,
                 [[maybe_unused]] detail::Instructions use) {
    Tile t;
    const std::size_t count = end - begin;
    std::fill(std::copy(p.x + begin, p.x + end, t.px), t.px + tileSize, 0.0);
    std::fill(std::copy(p.y + begin, p.y + end, t.py), t.py + tileSize, 0.0);
    std::fill(t.ex, t.ex + tileSize, 0.0);
    std::fill(t.ey, t.ey + tileSize, 0.0);
    void (*add)(Tile&, double, double, double) = addCharge;
#ifdef VOLTARIS_FIELD_AVX2
    if (hasAvx2 && use == detail::Instructions::Best) add = addChargeAvx2;
#endif
    for (std::size_t i = 0; i < c.size(); ++i)
        add(t, c.x[i], c.y[i], fieldConstant * c.q[i]);
    std::copy(t.ex, t.ex + count, p.ex + begin);
    std::copy(t.ey, t.ey + count, p.ey + begin);
}

} // namespace

FieldVec fieldAt(const ChargeArray& c, double px, double py) {
    return sumOverCharges<chargeFactor>(c, px, py);
}

FieldVec fieldAtPow(const ChargeArray& c, double px, double py) {
    return sumOverCharges<factorPow>(c, px, py);
}

void detail::fieldAtAll(const ChargeArray& c, const FieldProbes& probes, Instructions use) {
    const std::size_t tiles = (probes.n + tileSize - 1) / tileSize;
    core::parallelFor(tbb::blocked_range<std::size_t>(0, tiles), [&](const auto& range) {
        for (std::size_t tile = range.begin(); tile != range.end(); ++tile) {
            const std::size_t begin = tile * tileSize;
            fieldOfTile(c, probes, begin, std::min(begin + tileSize, probes.n), use);
        }
    });
}

void fieldAtAll(const ChargeArray& c, const FieldProbes& probes) {
    detail::fieldAtAll(c, probes, detail::Instructions::Best);
}

} // namespace core
