#pragma once

#include "app/script/script_words.h"
#include "platform/reflect/value.h"

namespace App {

/// `OBJECT:Type.member OP VALUE`. It never holds while there is no such member.
class ScriptCondition {
public:
    explicit ScriptCondition(ScriptWords& words);

    bool Holds() const;
    /// What was asked for and what is there, for when it does not hold.
    std::string Complaint() const;

private:
    std::string address;
    std::string comparison;
    Platform::Value wanted;
};

}  // namespace App
