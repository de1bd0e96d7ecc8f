#pragma once

#include <QString>
#include <vector>

// A ready lesson of the course: a short program of the arrays topic, kept as the resource
// :/lessons/NAME.pas.
struct CourseLesson {
    QString name;    // the file's base name, as a link names it: "lab1"
    QString title;   // for a list: "Максимум и его индекс"
    QString summary; // one sentence on what it shows, for the teacher who chooses
};

// The course in the order of the topic, the lesson's own program first.
const std::vector<CourseLesson>& Course();

// The program's text, as its file spells it.
QString LessonText(const CourseLesson& lesson);
