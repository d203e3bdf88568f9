#pragma once

#include <string>
#include <string_view>

#include "core/text/word_dic.h"

namespace Ostrevan {

// A name filter with a built-in word list, which also lets "+" through. The game itself uses NameValidator.
class NickValidator {
public:
    NickValidator();

    std::string GetValidNickname(std::string_view nickname) const;

private:
    WordDic _banned;
};

}  // namespace Ostrevan
