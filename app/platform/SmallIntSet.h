#pragma once

#include <bitset>
#include <initializer_list>

// A set of the whole numbers 0 to 255, as a Pascal `set of Byte`; other numbers are never members.
class SmallIntSet
{
public:
    SmallIntSet() = default;
    SmallIntSet(std::initializer_list<int> members)
    {
        for (int member : members)
            if (InRange(member))
                bits_.set(static_cast<std::size_t>(member));
    }

    bool contains(int value) const
    {
        return InRange(value) && bits_.test(static_cast<std::size_t>(value));
    }

private:
    static bool InRange(int value) { return value >= 0 && value < 256; }
    std::bitset<256> bits_;
};
