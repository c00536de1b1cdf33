# The compiler's warnings on our own code. They are kept at zero; the test
# build (`make test`, CI) makes each one an error, while a person's build of
# the program only shows them, so that a newer compiler's new warning never
# stops `make run`.
option(DHIVORO_WERROR "Treat compiler warnings as errors" OFF)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-Wall -Wextra -Wpedantic -Wshadow
        -Wnon-virtual-dtor -Woverloaded-virtual)
    if(DHIVORO_WERROR)
        add_compile_options(-Werror)
    endif()
endif()
# Qt's QTEST_APPLESS_MAIN leaves a variadic argument empty, which clang's
# pedantic mode reports in every test that uses it.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-Wno-gnu-zero-variadic-macro-arguments)
endif()
