#pragma once

#include "platform/prelude.h"

namespace Corvane {

// Components that only hold what a designer notes on an object.

class Blocks final : public Component {
    DESCRIBED(Blocks);
};

class ElementsPractice final : public Component {
    DESCRIBED(ElementsPractice);

public:
    std::string myName;
    int health = 0;
    float slider = 0;
};

}  // namespace Corvane
