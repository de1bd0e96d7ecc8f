#pragma once

#include "RecordingClipboard.h"
#include "SequenceRandom.h"
#include "Unit1.h"
#include "additions/RunDraws.h"
#include "additions/Teaching.h"

#include <memory>

// A fresh window with the teaching additions for every test function, its random values
// 3, 5, 2, 4, 5 where none are chosen, and what any window copies kept in `clipboard_`:
// call Create from init() and Destroy from cleanup().
class TeachingFixture
{
protected:
    void Create()
    {
        random_ = std::make_unique<SequenceRandom>(QList<int>{3, 5, 2, 4, 5});
        values_ = std::make_unique<ChosenValues>(*random_);
        draws_ = std::make_unique<RunDraws>(*values_);
        form_ = std::make_unique<TForm1>(*draws_, clipboard_);
        teaching_ = std::make_unique<Teaching>(*form_, *values_, *draws_, clipboard_);
    }
    void Destroy()
    {
        teaching_.reset();
        form_.reset();
        draws_.reset();
        values_.reset();
        random_.reset();
        clipboard_.copies.clear();
    }

    std::unique_ptr<SequenceRandom> random_;
    std::unique_ptr<ChosenValues> values_;
    std::unique_ptr<RunDraws> draws_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<Teaching> teaching_;
    RecordingClipboard clipboard_;
};
