// Loading and decoding the pictures the details panel shows for every chosen player.
#include "pictures/ResourcePictures.h"

#include <benchmark/benchmark.h>

using namespace tallvik;

namespace {

void BM_LoadSoldierPicture(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadResourcePicture("0_3_12", pkJpeg));
    }
}
BENCHMARK(BM_LoadSoldierPicture)->Unit(benchmark::kMicrosecond);

void BM_LoadFlag(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadResourcePicture("no", pkPng));
    }
}
BENCHMARK(BM_LoadFlag)->Unit(benchmark::kMicrosecond);

} // namespace
