#include "additions/programs/Course.h"

#include <QFile>

const std::vector<CourseLesson>& Course()
{
    static const std::vector<CourseLesson> course = {
        {QStringLiteral("lab1"), QStringLiteral("Максимум и его индекс"),
         QStringLiteral("Наибольший элемент и первое место, где он стоит: сравнение строгое, "
                        "и повторный максимум индекс не меняет.")},
        {QStringLiteral("lab2"), QStringLiteral("Последний индекс максимума"),
         QStringLiteral("Та же программа со сравнением >=: при равных значениях imax уходит "
                        "дальше, и находится последнее место максимума.")},
        {QStringLiteral("lab3"), QStringLiteral("Минимум и его индекс"),
         QStringLiteral("Наименьший элемент и первое место, где он стоит: та же схема поиска "
                        "со знаком <.")},
        {QStringLiteral("lab4"), QStringLiteral("Сумма и среднее"),
         QStringLiteral("Сумма накапливается в s, начиная с нуля, а деление / даёт среднее "
                        "вещественным числом.")},
        {QStringLiteral("lab5"), QStringLiteral("Количество чётных"),
         QStringLiteral("Подсчёт элементов со свойством: счётчик k растёт, только когда "
                        "остаток от деления на 2 равен нулю.")},
        {QStringLiteral("lab6"), QStringLiteral("Линейный поиск"),
         QStringLiteral("Цикл while с флагом found идёт по массиву, пока число не найдено и "
                        "массив не кончился.")},
        {QStringLiteral("lab7"), QStringLiteral("Разворот массива"),
         QStringLiteral("Обмен двух элементов через переменную t, с концов к середине: цикл "
                        "идёт только до середины, иначе массив развернётся обратно.")},
        {QStringLiteral("lab8"), QStringLiteral("Циклический сдвиг"),
         QStringLiteral("Сдвиг на одно место вправо, последний элемент становится первым: "
                        "цикл downto идёт с конца, чтобы ничего не затереть.")},
        {QStringLiteral("lab9"), QStringLiteral("Сортировка пузырьком"),
         QStringLiteral("Соседние элементы меняются местами, если стоят не по порядку; после "
                        "каждого прохода наибольший из оставшихся встаёт в конец.")},
        {QStringLiteral("lab10"), QStringLiteral("Сортировка выбором"),
         QStringLiteral("На каждом проходе находится минимум ещё не упорядоченной части и "
                        "обменом встаёт на место i.")},
    };
    return course;
}

QString LessonText(const CourseLesson& lesson)
{
    QFile file(QStringLiteral(":/lessons/%1.pas").arg(lesson.name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
