// What saves killed at random moments left: the book on disk compared with the old and the new bytes,
// and the temporary files beside it. The store's harness and the program's share it.
#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace orv::test {

// The temporary files that saves of the book `name` leave in `folder`.
inline int SaveTemporaries(const std::filesystem::path& folder, const std::string& name) {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("." + name + ".orvtmp-")) ++n;
    return n;
}

struct KillTally {
    int old_books = 0, new_books = 0, others = 0, most_temporaries = 0;

    // One kill: what the book holds now and how many temporaries lie beside it.
    void Count(const std::string& left, const std::string& old_bytes, const std::string& new_bytes,
               int temporaries) {
        if (left == old_bytes)
            ++old_books;
        else if (left == new_bytes)
            ++new_books;
        else
            ++others;
        most_temporaries = std::max(most_temporaries, temporaries);
    }
    KillTally& operator+=(const KillTally& t) {
        old_books += t.old_books;
        new_books += t.new_books;
        others += t.others;
        most_temporaries = std::max(most_temporaries, t.most_temporaries);
        return *this;
    }
    int kills() const { return old_books + new_books + others; }
    void Print(const char* what, long window_ms, unsigned seed) const {
        std::printf("%d kills over %s of %ld ms (seed %u): %d old, %d new, %d other; at most %d temporary "
                    "file left\n",
                    kills(), what, window_ms, seed, old_books, new_books, others, most_temporaries);
    }
};

} // namespace orv::test
