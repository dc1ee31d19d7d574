#pragma once

#include "logging/uObjectRef.h"

#include <QDateTime>

#include <string>
#include <vector>

using TDateTime = QDateTime;
using TDate = QDate;
using TTime = QTime;

/// One "name=value" line for each published property, in order of name, with the members of sets and the properties
/// of nested objects indented below theirs. DateTimeFormat is in the language of QDateTime::toString; if it is empty,
/// the regional formats are used.
std::vector<std::string> DumpProperties(const TObjectRef& Object, const std::string& DateTimeFormat);
