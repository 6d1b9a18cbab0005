// The screen of a program whose script comes through a pipe (orv::test::HostProgram), dumped between
// the commands a test sends as it goes.
#pragma once

#include "host_program.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace orvcards_test {

class PipedDumps {
public:
    // The program has printed nothing yet.
    explicit PipedDumps(orv::test::HostProgram& program) : program_(program) {}

    // Sends the commands, then a dump; the dump. Each dump is followed by a line of its own, so that
    // the dump is read only once it is whole.
    nlohmann::json After(const std::string& commands) {
        program_.Send(commands + "dump\necho dumped\n");
        EXPECT_EQ(program_.Line(line_ + 1), "dumped");
        nlohmann::json dump = nlohmann::json::parse(program_.Line(line_));
        line_ += 2;
        return dump;
    }

private:
    orv::test::HostProgram& program_;
    std::size_t line_ = 0; // the next line of output
};

} // namespace orvcards_test
