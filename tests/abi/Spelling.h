#pragma once

#include <string>

namespace Testing {

// The demangled name, spelled alike for every compiler and standard library: without inline namespaces, ABI
// tags and default template arguments.
std::string Spell(const std::string& mangled);

// A member function without its class: "getJpegName(std::string&) const", "destructor" or "deleting
// destructor".
std::string SpellOperation(const std::string& mangled);

}  // namespace Testing
