#pragma once

#include <QString>
#include <QStringList>

// Where read and readln take their text from: standard input on the command line, the
// screen in a window, a fixed text in a test.
class InputSource
{
public:
    // UnendedLine: the input's last line, which has no line break; the input ends after it.
    enum class State { Line, UnendedLine, Waiting, Ended };

    virtual ~InputSource() = default;
    // The next line into `line`, without its line break; Waiting while none has been typed
    // yet, Ended once none will come (the end of input, as Free Pascal sees it).
    virtual State Next(QString& line) = 0;
};

// The lines of a text given beforehand.
class TextInput final : public InputSource
{
public:
    explicit TextInput(const QString& text = {}) : ended_(text.isEmpty() || text.endsWith(u'\n'))
    {
        if (!text.isEmpty())
            lines_ = text.split(u'\n');
        // A final line break ends the last line; it begins no other.
        if (text.endsWith(u'\n'))
            lines_.removeLast();
    }

    State Next(QString& line) override
    {
        if (next_ >= lines_.size())
            return State::Ended;
        line = lines_[next_++];
        return next_ == lines_.size() && !ended_ ? State::UnendedLine : State::Line;
    }

private:
    QStringList lines_;
    qsizetype next_ = 0;
    bool ended_; // the text ends with a line break
};
