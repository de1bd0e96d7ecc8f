#pragma once

#include <array>
#include <cstddef>

// An array indexed from First to Last, as Pascal declares them; an index outside
// that range throws std::out_of_range instead of reaching past the storage.
template <class T, int First, int Last> class IndexedArray
{
public:
    static_assert(First <= Last);

    T& operator[](int index) { return items_.at(Offset(index)); }
    const T& operator[](int index) const { return items_.at(Offset(index)); }

private:
    static std::size_t Offset(int index) { return static_cast<std::size_t>(index - First); }
    std::array<T, Last - First + 1> items_{};
};
