// SPDX-License-Identifier: MIT
// Calls per second of extenso over a fixed mix of amounts, on one thread.
// Exits 1 when an amount of the mix is not written out (smoke run: 100 calls).

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench/smoke.h"
#include "verbanum/extenso.h"

namespace {

constexpr std::array<const char*, 8> kMix = {
    "1",
    "21",
    "1,05",
    "R$ 1.234,56",
    "1.001.000,50",
    "2.000.000",
    "123.456.789.012.345.678",
    "999.999.999.999.999.999,99",
};

void BM_ExtensoMix(benchmark::State& state) {
  std::string buffer(511, ' ');
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(extenso(kMix[i], buffer.data()));
    benchmark::ClobberMemory();
    i = (i + 1) % kMix.size();
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
  for (const char* amount : kMix) {
    std::string buffer(511, ' ');
    bench::Expect(extenso(amount, buffer.data()) > 0, std::string("extenso of ") + amount);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::internal::Benchmark* mix = benchmark::RegisterBenchmark("BM_ExtensoMix", BM_ExtensoMix);
  if (bench::Smoke()) mix->Iterations(100);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return bench::Status();
}
