#pragma once
// Flags a benchmark's main sets for itself, placed before the ones it was
// given so that a given flag overrides them.

#include <initializer_list>
#include <string>
#include <vector>

// The repetitions of every benchmark of a run are shuffled together, so that a
// slow spell of a shared machine falls on each size and each side alike.
inline constexpr const char* kTakeTurns = "--benchmark_enable_random_interleaving=true";

class BenchArgs {
public:
    BenchArgs(int argc, char** argv, std::initializer_list<const char*> ownFlags)
    {
        texts_.push_back(argc > 0 ? argv[0] : "bench");
        texts_.insert(texts_.end(), ownFlags.begin(), ownFlags.end());
        for (int i = 1; i < argc; ++i)
            texts_.push_back(argv[i]);
        for (std::string& text : texts_)
            pointers_.push_back(text.data());
        count_ = static_cast<int>(pointers_.size());
        pointers_.push_back(nullptr);
    }

    // For benchmark::Initialize, which takes the flags it knows out of both.
    int* argc() { return &count_; }
    char** argv() { return pointers_.data(); }

private:
    std::vector<std::string> texts_;
    std::vector<char*> pointers_;
    int count_ = 0;
};
