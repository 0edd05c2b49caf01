// How Kestrune.exe ends on a failure it has no answer to: at once, through abort(), as an
// uncaught exception ended it when the program was built with exceptions.
//
// The product is built without exceptions, and every size that comes from outside (a file's
// length, a dropped path's length) is checked before it is allocated; what is left is memory
// running out and the library's own consistency checks (a string past its maximum length, a
// call through an empty std::function). The library would throw there, and its throwing
// pulls in the whole exception machinery, the exception classes and the demangling terminate
// handler. These definitions take the place of the library's: they are linked into the
// executable alone (the test programs keep the library's, which throw), and a library part
// that still wanted one not defined here would make the link fail, not the program.
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

[[noreturn]] void endProgram() { std::abort(); }

}  // namespace

void* operator new(std::size_t size) {
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    endProgram();
}
void* operator new[](std::size_t size) { return operator new(size); }
// The library's own nothrow forms call the throwing one inside a catch; these answer nothing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(size ? size : 1); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace std {

void __throw_bad_alloc() { endProgram(); }
void __throw_bad_array_new_length() { endProgram(); }
void __throw_bad_cast() { endProgram(); }
void __throw_bad_typeid() { endProgram(); }
void __throw_bad_exception() { endProgram(); }
void __throw_bad_function_call() { endProgram(); }
void __throw_logic_error(const char*) { endProgram(); }
void __throw_domain_error(const char*) { endProgram(); }
void __throw_invalid_argument(const char*) { endProgram(); }
void __throw_length_error(const char*) { endProgram(); }
void __throw_out_of_range(const char*) { endProgram(); }
void __throw_out_of_range_fmt(const char*, ...) { endProgram(); }
void __throw_runtime_error(const char*) { endProgram(); }
void __throw_range_error(const char*) { endProgram(); }
void __throw_overflow_error(const char*) { endProgram(); }
void __throw_underflow_error(const char*) { endProgram(); }

}  // namespace std

namespace __gnu_cxx {

// The library's own runtime parts are built with exceptions and name a terminate handler;
// this one ends the program the same way without the demangler the default one carries.
void __verbose_terminate_handler() { endProgram(); }

}  // namespace __gnu_cxx
