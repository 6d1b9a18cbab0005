// The help files the build makes, as their readers meet them: every topic and definition can be
// reached from the contents by following links, and the Search dialog finds every topic.
#include "help/format/help_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using orv::help::HelpFile;
using orv::help::SpanKind;

// Parses the help files that the build puts beside the programs and checks their content, not the
// parser. Load turns a file into a HelpFile; one test then walks the links from the contents topic
// and marks what it meets, and the other looks at the keywords of each topic. When parsing fails,
// Load records the fault and still returns an empty HelpFile, so its callers must cope with one
// that has no topics.
HelpFile Load(const std::string& name) {
    std::ifstream in(std::string(ORV_TEST_BINARY_DIR) + "/bin/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto result = orv::help::ParseHelpFile(bytes.str());
    EXPECT_TRUE(result.file) << name << ": line " << result.error.line << ": " << result.error.message;
    return result.file.value_or(HelpFile{});
}

class BuiltHelpFile : public testing::TestWithParam<const char*> {};

TEST_P(BuiltHelpFile, EveryTopicIsReachableFromTheContents) {
    const HelpFile file = Load(GetParam());
    // Stops here after a failed Load, since the contents topic is used as an index into seen
    // below.
    ASSERT_FALSE(file.topics.empty());
    std::vector<bool> seen(file.topics.size(), false);
    std::vector<int> queue{file.Contents()};
    seen[file.Contents()] = true;
    while (!queue.empty()) {
        const int t = queue.back();
        queue.pop_back();
        // A block's term is searched as well as its text, because a link may stand in either.
        for (const auto& block : file.topics[t].blocks)
            for (const auto* spans : {&block.term, &block.spans})
                for (const auto& span : *spans) {
                    if (span.kind != SpanKind::Jump && span.kind != SpanKind::Popup) continue;
                    const int target = file.Find(span.target);
                    // A negative index means that no topic has the id; the test must stop before
                    // it is used on seen.
                    ASSERT_GE(target, 0) << file.topics[t].id << " links to " << span.target;
                    // A topic is queued only the first time it is met, so two topics that link to
                    // each other do not keep the walk going for ever.
                    if (!seen[target]) queue.push_back(target);
                    seen[target] = true;
                }
    }
    for (std::size_t i = 0; i < file.topics.size(); ++i)
        EXPECT_TRUE(seen[i]) << file.topics[i].id << " cannot be reached from the contents";
}

TEST_P(BuiltHelpFile, SearchFindsEveryTopic) {
    const HelpFile file = Load(GetParam());
    for (const auto& t : file.topics) {
        // Pop-ups are passed over because the format gives keywords to topics only.
        if (t.popup) continue;
        EXPECT_FALSE(t.keywords.empty()) << t.id << " has no keyword";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BuiltHelpFile, testing::Values("orvcards.hlp", "winhelp.hlp"));

} // namespace
