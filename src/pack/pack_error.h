#pragma once
// A pack that cannot be used: one sentence that says which entry and what is wrong with it.

#include <stdexcept>
#include <string>

namespace zorblax {

class BadPack : public std::runtime_error {
public:
    explicit BadPack(const std::string& why) : std::runtime_error(why) {}
};

}  // namespace zorblax
