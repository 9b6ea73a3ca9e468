// Generates the stored calendar tables (engine/calendar/tables/*.cpp) and the
// fixtures of the tests (tests/calendar/data/*.csv). Dev-time only: the
// product and CI use the committed output. See README.md.
'use strict';

const fs = require('fs');
const path = require('path');
const src = require('./lib/sources');
const enc = require('./lib/encode');
const cpp = require('./lib/cpp');
const { iso, dateOf } = require('./lib/days');
const { equationOfTime } = require('./lib/equation_of_time');
const { leapMonthTable } = require('./lib/leap_months');
const eph = require('./lib/ephemeris');
const { termTable, termOf } = require('./lib/term_table');
const { lunarMonths, lunarYearTable } = require('./lib/lunar_years');

const root = path.resolve(__dirname, '../..');
const tables = path.join(root, 'engine/calendar/tables');
const kFirst = 1900, kLast = 2050;
const kCalendarFirst = -849, kCalendarLast = 2100;

// "1, 2, 3, 7" → "1..3, 7".
function ranges(years) {
  const ys = [...new Set(years)].sort((a, b) => a - b), out = [];
  for (let i = 0; i < ys.length; i++) {
    let j = i;
    while (j + 1 < ys.length && ys[j + 1] === ys[j] + 1) j++;
    out.push(i === j ? `${ys[i]}` : `${ys[i]}..${ys[j]}`);
    i = j;
  }
  return out.join(', ');
}

function range(a, b) {
  return Array.from({ length: b - a + 1 }, (_, i) => a + i);
}

// Lunar months: lunar-javascript's calendars of AD 1..2100; solarlunar, the
// widely copied table of 1900–2100, is compared over 1900–2050.
const months = lunarMonths();
const lunarYears = lunarYearTable(months);

// Compare every month of 1900–2050 with solarlunar.
function crossCheck() {
  const key = (l) => `${l.year}-${l.leap ? 'leap ' : ''}${l.month}`;
  const other = new Map(src.solarlunarMonths(kLast).map((l) => [key(l), l]));
  const found = [];
  for (const l of months.filter((x) => x.year >= kFirst && x.year <= kLast)) {
    const o = other.get(key(l));
    if (!o || o.start !== l.start || o.length !== l.length) {
      found.push(`${key(l)}: lunar-javascript ${iso(dateOf(l.start))} (${l.length} days), ` +
        (o ? `solarlunar ${iso(dateOf(o.start))} (${o.length} days)` : 'solarlunar has no such month'));
    }
  }
  return found;
}

const exceptions = { solar: [], lunar: [] };
const solarToLunar = range(kFirst, kLast).map((y) =>
  range(1, 12).map((m) => enc.solarToLunarWord(months, y, m, exceptions.solar)));
const lunarToSolar = range(kFirst, kLast).map((y) =>
  range(1, 12).map((m) => enc.lunarToSolarWord(months, y, m, exceptions.lunar)));

const solarTerms = range(kFirst, kLast).map((y) => {
  const jd = src.termJulianDays(y);
  return range(1, 12).map((m) => {
    const jie = enc.minuteOf(jd[2 * m - 1]), qi = enc.minuteOf(jd[2 * m]);
    if (jie.m !== m || qi.m !== m || jie.y !== y || qi.y !== y) throw new Error(`terms of ${y}-${m} leave the month`);
    return enc.termWord(jie, qi);
  });
});

const leap = leapMonthTable((y) => lunarYears.rows.find((r) => r.year === y).leap);
const eot = equationOfTime();

// Term moments of every year by the ephemeris, and their compact table.
// The table reaches a year beyond the calendar on either side.
const kTermFirst = kCalendarFirst - 1, kTermLast = kCalendarLast + 1;
const termRows = range(kTermFirst, kTermLast).map((y) => eph.termMinutes(y).slice(1));
const terms = termTable(termRows, kTermFirst);
termRows.forEach((row, i) => row.forEach((m, k) => {
  if (termOf(terms, i, kTermFirst, k + 1) !== m) throw new Error(`term table misreads ${kTermFirst + i} term ${k + 1}`);
}));
// The stored minutes of 1900–2050 against the ephemeris.
let storedOff = 0;
range(kFirst, kLast).forEach((y) => {
  const jd = src.termJulianDays(y);
  for (let k = 1; k <= 24; k++) {
    const stored = Math.round((jd[k] - eph.kEpochJd) * 1440);
    if (Math.abs(stored - termRows[y - kTermFirst][k - 1]) > 1) storedOff++;
  }
});

cpp.wordTable(path.join(tables, 'solar_to_lunar.cpp'),
  'Solar month to lunar month, 1900–2050.', 'kSolarToLunar', solarToLunar, kFirst);
cpp.wordTable(path.join(tables, 'lunar_to_solar.cpp'),
  'Lunar month to solar dates, 1900–2050.', 'kLunarToSolar', lunarToSolar, kFirst);
cpp.wordTable(path.join(tables, 'solar_terms.cpp'),
  'Moments of the 节 and 中气 of every month, 1900–2050, standard time of 120° E.', 'kSolarTerms',
  solarTerms, kFirst);
cpp.leapTable(path.join(tables, 'leap_months.cpp'), leap.bytes, leap.firstYear);
cpp.termTable(path.join(tables, 'term_moments.cpp'), terms, kTermFirst);
cpp.lunarYearTable(path.join(tables, 'lunar_years.cpp'), lunarYears);
cpp.doubleTable(path.join(tables, 'equation_of_time.cpp'),
  'Equation of time in minutes by day of year (0 = 1 January).', 'kEquationOfTime', eot);

// The fixture: every lunar month that begins between 1900-01-31 and 2050-12-31.
const fixture = ['# year,month,leap,first solar day,length'];
for (const l of months.filter((x) => x.year >= kFirst)) {
  const first = dateOf(l.start);
  if (first.y > kLast) break;
  fixture.push(`${l.year},${l.month},${l.leap ? 1 : 0},${iso(first)},${l.length}`);
}
fs.writeFileSync(path.join(root, 'tests/calendar/data/lunar_months.csv'), fixture.join('\n') + '\n');

// A civil date (Julian before 1582-10-15) of a JDN, the year astronomical.
const civilIso = (jdn) => {
  const d = eph.civilDate(jdn), p = (n) => String(n).padStart(2, '0');
  return `${d.y}-${p(d.m)}-${p(d.d)}`;
};

// A sample of the lunar months of AD 1..2100: every 40th month, every month
// of the years that do not number their months as usual, and of 1933.
const unusual = new Set([...lunarYears.rows.filter((r) => r.numbers).map((r) => r.year), 1933]);
const sample = ['# year,month,leap,first day (Julian calendar before 1582-10-15),length'];
months.forEach((l, i) => {
  if (i % 40 === 0 || unusual.has(l.year)) sample.push(`${l.year},${l.month},${l.leap ? 1 : 0},${civilIso(l.start)},${l.length}`);
});
fs.writeFileSync(path.join(root, 'tests/calendar/data/lunar_months_sample.csv'), sample.join('\n') + '\n');

// A sample of term moments by the ephemeris, to the second: one term of
// every other year, every term of a few years.
const everyTerm = new Set([-849, 1, 1582, 1583, 1800, 1933, 2000, 2051, 2071, 2088, 2100]);
const termFixture = ['# year,term (1 小寒 … 24 冬至),moment to the second (standard time of 120° E)'];
for (let y = kCalendarFirst; y <= kCalendarLast; y++) {
  const guessRow = termRows[y - kTermFirst];
  for (let k = 1; k <= 24; k++) {
    if (!everyTerm.has(y) && (y % 2 !== 0 || k !== ((((y * 7) % 24) + 24) % 24) + 1)) continue;
    const jd = eph.termJulianDay(k, eph.kEpochJd + guessRow[k - 1] / 1440);
    const seconds = Math.round((jd - eph.kEpochJd) * 86400);
    const day = Math.floor(seconds / 86400), s = seconds - 86400 * day, p = (n) => String(n).padStart(2, '0');
    termFixture.push(`${y},${k},${civilIso(Math.round(eph.kEpochJd + 0.5) + day)} ${p(Math.floor(s / 3600))}:${p(Math.floor(s / 60) % 60)}:${p(s % 60)}`);
  }
}
fs.writeFileSync(path.join(root, 'tests/calendar/data/term_moments.csv'), termFixture.join('\n') + '\n');

const disagreements = crossCheck();
console.log(`months of 1900–2050 where solarlunar differs from lunar-javascript (${disagreements.length}):`);
for (const d of disagreements) console.log('  ' + d);
console.log('solar months spanning three lunar months:', JSON.stringify(exceptions.solar));
console.log('lunar months spanning three solar months:', JSON.stringify(exceptions.lunar));
console.log('lunar years numbered unusually:', lunarYears.rows.filter((r) => r.numbers).map((r) => `${r.year}: ${r.numbers.join(' ')}`).join('; '));
console.log('years with a leap month:', leap.bytes.filter((b) => b !== 0).length);
console.log(`reconstructed years that differ from the guide (${leap.reworked.length}):`, leap.reworked.join(', '));
console.log(`reconstructed years left incoherent (${new Set(leap.incoherent).size}):`, ranges(leap.incoherent) || 'none');
console.log('stored term minutes of 1900–2050 more than a minute from the ephemeris:', storedOff);
