/*
 * Gives shared code the Linux path separator and line ending.
 */
#include "platform/SystemConventions.h"

const char PathSeparator = '/';
const std::string_view TextLineEnd = "\n";
