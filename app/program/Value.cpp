#include "program/Value.h"

long double RoundedTo(long double value, Precision precision)
{
    switch (precision) {
    case Precision::Single:
        return static_cast<float>(value);
    case Precision::Double:
        return static_cast<double>(value);
    case Precision::Extended:
        break;
    }
    return value;
}

Value Value::Real(long double value, Precision precision)
{
    return {Type::Real, 0, RoundedTo(value, precision), precision};
}
