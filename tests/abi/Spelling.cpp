#include "tests/abi/Spelling.h"

#include <cstdlib>
#include <string_view>

#include <cxxabi.h>

namespace Testing {
namespace {

// Compilers mark their private copies of a function with a suffix, such as ".localalias".
std::string WithoutSuffix(const std::string& mangled)
{
    return mangled.substr(0, mangled.find('.'));
}

std::string Demangle(const std::string& mangled)
{
    char* demangled =
        mangled.starts_with("_Z") ? abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, nullptr) : nullptr;
    std::string text = demangled != nullptr ? demangled : mangled;
    free(demangled);
    return text;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
    }
}

// Erases from each `opening` to the bracket that closes it.
void EraseArguments(std::string& text, std::string_view opening)
{
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
        size_t end = at + opening.size();
        for (int depth = 1; depth > 0 && end < text.size(); ++end) {
            depth += (text[end] == '<') - (text[end] == '>');
        }
        text.erase(at, end - at);
    }
}

}  // namespace

std::string Spell(const std::string& mangled)
{
    std::string text = Demangle(WithoutSuffix(mangled));
    for (const char* noise : {"__1::", "__cxx11::", "[abi:cxx11]", "(anonymous namespace)::"}) {
        ReplaceAll(text, noise, "");
    }
    for (const char* name : {"allocator", "char_traits", "default_delete", "equal_to", "hash", "less"}) {
        EraseArguments(text, std::string(", std::") + name + '<');
    }
    ReplaceAll(text, " >", ">");
    ReplaceAll(text, "std::basic_string<char>", "std::string");
    return text;
}

std::string SpellOperation(const std::string& mangled)
{
    const std::string text = Spell(mangled);
    const size_t scope = text.rfind("::", text.find('('));
    std::string operation = scope != std::string::npos ? text.substr(scope + 2) : text;
    // A destructor with nothing of its own to do may be replaced by that of a base, so its name says little.
    if (operation.starts_with('~')) {
        return WithoutSuffix(mangled).ends_with("D0Ev") ? "deleting destructor" : "destructor";
    }
    return operation;
}

}  // namespace Testing
