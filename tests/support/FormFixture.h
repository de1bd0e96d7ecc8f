#pragma once

#include "SequenceRandom.h"
#include "Unit1.h"

#include <memory>

// A fresh window for every test function, its random values 3, 5, 2, 4, 5: call Create
// from init() and Destroy from cleanup().
class FormFixture
{
protected:
    void Create()
    {
        random_ = std::make_unique<SequenceRandom>(QList<int>{3, 5, 2, 4, 5});
        form_ = std::make_unique<TForm1>(*random_);
    }
    void Destroy()
    {
        form_.reset();
        random_.reset();
    }

    std::unique_ptr<SequenceRandom> random_;
    std::unique_ptr<TForm1> form_;
};
