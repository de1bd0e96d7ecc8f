#include "additions/RunWindow.h"
#include "program/Program.h"

SourceText RunWindow::Source() const
{
    const Program* shown = ProgramShown();
    return {Text(), shown ? shown->source.encoding : SourceText::Encoding::Utf8};
}
