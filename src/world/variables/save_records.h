#pragma once

#include "platform/prelude.h"

namespace Corvane::TaldorEngine {

// What one file of the save store holds, for whoever has a single value or a list to keep.

struct SaveBool {
    DESCRIBED(SaveBool);
    bool value = false;
};

struct SaveFloat {
    DESCRIBED(SaveFloat);
    float value = 0;
};

struct SaveString {
    DESCRIBED(SaveString);
    std::string value;
};

struct SaveVector3 {
    DESCRIBED(SaveVector3);
    Vector3 value;
};

struct SaveStringList {
    DESCRIBED(SaveStringList);
    std::vector<std::string> list;
};

struct SaveTransformList {
    DESCRIBED(SaveTransformList);

    struct Entry {
        DESCRIBED(Entry);
        int instanceID = 0;  ///< The same for an object of a scene in every run.
    };

    std::vector<Entry> list;
};

}  // namespace Corvane::TaldorEngine
