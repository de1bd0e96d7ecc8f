#include "platform/LiveRegion.h"

#include <QString>

#ifdef __EMSCRIPTEN__
#include <emscripten/val.h>

// The page's element with the id "speech"; a page without one says nothing.
void SayOnPage(const QString& sentence)
{
    emscripten::val region = emscripten::val::global("document")
                                 .call<emscripten::val>("getElementById", std::string("speech"));
    if (!region.isNull())
        region.set("textContent", sentence.toStdString());
}
#else
void SayOnPage(const QString&) {}
#endif
