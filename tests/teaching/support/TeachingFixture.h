#pragma once

#include "FormFixture.h"
#include "teaching/Teaching.h"

// A fresh window with the teaching additions for every test function: call Create from
// init() and Destroy from cleanup().
class TeachingFixture : protected FormFixture
{
protected:
    void Create()
    {
        FormFixture::Create();
        teaching_ = std::make_unique<Teaching>(*form_);
    }
    void Destroy()
    {
        teaching_.reset();
        FormFixture::Destroy();
    }

    std::unique_ptr<Teaching> teaching_;
};
