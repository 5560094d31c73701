/*
 * Turns a mangled type name into a short readable one.
 */
#include "engine/class_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace dogear {

std::string ClassName(const std::type_info& type) {
    // The demangler's buffer comes from `malloc`, hence `free`; it is null on failure, and the raw
    // name then stands in.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // `dogear::DialogState` gives `DialogState`.
    const size_t lastColon = name.rfind(':');
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

}  // namespace dogear
