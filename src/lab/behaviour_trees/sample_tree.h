#pragma once

#include <functional>
#include <string_view>

#include "lab/behaviour_trees/interpreter.h"

namespace tw::lab::BT {

/// With money it buys sugar and a car; else it rests when sleepy; else it goes home.
Tree sampleTree();

/// Runs that twenty times for somebody who is poor and wide awake.
void runPrintTest(const std::function<void(std::string_view)>& print);

}  // namespace tw::lab::BT
