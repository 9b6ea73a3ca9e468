/*
 * Builds the personality chapter from its heading, opening and sayings.
 */
#include "reading/personality.h"

Chapter PersonalityChapter(const ReadingContext& context) {
    ChartTerms t(context);
    return {PersonalityHeading(t.Person()), PersonalityOpening(t) + PersonalitySayings(t) + "\r\n"};
}
