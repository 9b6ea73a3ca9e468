// How many days a month of the birth inputs offers, so that a day list
// holds only days the month has: a solar month's 28 to 31 days (the
// Julian and Gregorian leap years counted), a lunar month's 29 or 30.
#pragma once

class CYiDate;

// Year astronomical. A month the calendar cannot tell (a year outside its
// range, a leap month the year lacks) offers 31 solar or 30 lunar days, so
// that the compute command names the fault instead of a short list hiding it.
int DaysToOffer(const CYiDate& calendar, int year, int month, bool lunar, bool leap);
