# Warnings for every target of ours; CI turns them into errors.
add_library(tumbra_warnings INTERFACE)
target_compile_options(tumbra_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  -Wold-style-cast -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough
  # g++ 12 reports false positives here with std::variant and optional under -O2.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
if(TUMBRA_WERROR)
  target_compile_options(tumbra_warnings INTERFACE -Werror)
endif()
if(TUMBRA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(TUMBRA_FUZZ)
  # clang 14: libFuzzer's coverage with ASan and UBSan. The function check is off: it trips on
  # coroutine frames with libstdc++.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
    -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
