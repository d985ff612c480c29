// One libFuzzer program: TUMBRA_FUZZ_TARGET names the target in fuzz/targets it runs.
#include <cstddef>
#include <cstdint>

#include "fuzz/targets/FuzzTargets.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzz::PrepareFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::FuzzTarget* const target = fuzz::FindTarget(TUMBRA_FUZZ_TARGET);
  fuzz::FuzzCheck(target != nullptr, "no such target");
  target->run(fuzz::Bytes(data, size));
  return 0;
}
