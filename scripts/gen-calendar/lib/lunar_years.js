// The lunar months of AD 1..2100 as lunar-javascript issues them (the
// historical calendars before 1645, the current rules from then on), grouped
// by lunar year for the compact table of the engine (see README.md, "Lunar
// months").
'use strict';

const { LunarYear } = require('lunar-javascript');
const { civilJdn } = require('./ephemeris');

const kFirstDay = civilJdn(1, 1, 1);
const kLastDay = civilJdn(2100, 12, 31);

// Every month { year, month, leap, start (JDN), length } that holds a day of
// AD 1-01-01 … 2100-12-31, in order.
function lunarMonths() {
  const byStart = new Map();
  for (let y = -1; y <= 2101; y++) {
    for (const m of LunarYear.fromYear(y).getMonths()) {
      // Each year's list also shows months of the years beside it; take
      // every month from its own year's list.
      if (m.getYear() !== y) continue;
      const start = Math.round(m.getFirstJulianDay());
      byStart.set(start, { year: m.getYear(), month: Math.abs(m.getMonth()), leap: m.getMonth() < 0, start, length: m.getDayCount() });
    }
  }
  const months = [...byStart.values()].sort((a, b) => a.start - b.start)
    .filter((m) => m.start + m.length > kFirstDay && m.start <= kLastDay);
  months.forEach((m, i) => {
    if (i > 0 && months[i - 1].start + months[i - 1].length !== m.start) throw new Error(`gap before ${JSON.stringify(m)}`);
  });
  return months;
}

// The numbers of a year's months when it follows the rule: 1..12, the leap
// month right after the month it repeats.
function usualNumbers(leap) {
  const out = [];
  for (let n = 1; n <= 12; n++) {
    out.push(n);
    if (n === leap) out.push(-n);
  }
  return out;
}

// Rows per lunar year: first day, the 30-day months as bits (bit i = the
// i-th month of the year), the leap month; `numbers` (months in order, a leap
// month negative) where the year does not follow the rule. The last month's
// length follows from the next row (or endDay).
function lunarYearTable(months) {
  const rows = [];
  for (const m of months) {
    let row = rows[rows.length - 1];
    if (!row || row.year !== m.year) rows.push(row = { year: m.year, firstDay: m.start, months: [] });
    row.months.push(m);
  }
  for (const row of rows) {
    const numbers = row.months.map((m) => (m.leap ? -m.month : m.month));
    const leapMonth = row.months.find((m) => m.leap);
    row.leap = leapMonth ? leapMonth.month : 0;
    row.longMonths = row.months.reduce((bits, m, i) => bits | ((m.length === 30 ? 1 : 0) << i), 0);
    if (JSON.stringify(numbers) !== JSON.stringify(usualNumbers(row.leap))) row.numbers = numbers;
    row.months.slice(0, -1).forEach((m) => {
      if (m.length !== 29 && m.length !== 30) throw new Error(`month of ${m.length} days inside lunar ${row.year}`);
    });
  }
  const last = months[months.length - 1];
  return { rows, endDay: last.start + last.length };
}

module.exports = { lunarMonths, lunarYearTable, usualNumbers };
