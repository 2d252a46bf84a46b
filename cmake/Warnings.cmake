# Warnings everywhere; sanitizers on request.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-unused-parameter -Winvalid-pch)
if(SANITIZE)
  # GCC reports false uninitialised uses inside std::regex under the sanitizers.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()
if(FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
