// Solar-term moments from the ephemeris of `astronomy-engine`: the moment the
// Sun's apparent ecliptic longitude (of date) reaches a multiple of 15°, with
// ΔT by the Espenak–Meeus polynomials (the library's default), as minutes of
// standard time of 120° E.
'use strict';

const Astronomy = require('astronomy-engine');
const series = require('./series');

const kJ2000 = 2451545.0;          // Julian day of the library's time 0 (UT)
const kEpochJd = 1410960.5;        // −849-01-01 00:00, the engine's first moment
const kGregorianJdn = 2299161;     // 1582-10-15

// Longitude of term 1 小寒 … 24 冬至: 285°, 300°, …, 270°.
const longitudeOf = (term) => (285 + 15 * (term - 1)) % 360;

// Civil date (Julian calendar before 1582-10-15, Gregorian from then on,
// astronomical years) of an integer Julian day number.
function civilDate(jdn) {
  let a = jdn;
  if (jdn >= kGregorianJdn) {
    const alpha = Math.floor((jdn - 1867216.25) / 36524.25);
    a = jdn + 1 + alpha - Math.floor(alpha / 4);
  }
  const b = a + 1524, c = Math.floor((b - 122.1) / 365.25);
  const d = Math.floor(365.25 * c), e = Math.floor((b - d) / 30.6001);
  const day = b - d - Math.floor(30.6001 * e);
  const month = e < 14 ? e - 1 : e - 13;
  return { y: month > 2 ? c - 4716 : c - 4715, m: month, d: day };
}

// Julian day number of a civil date (the inverse of civilDate).
function civilJdn(y, m, d) {
  const yy = m > 2 ? y : y - 1, mm = m > 2 ? m : m + 12;
  let b = 0;
  if (y > 1582 || (y === 1582 && (m > 10 || (m === 10 && d >= 15)))) {
    const a = Math.floor(yy / 100);
    b = 2 - a + Math.floor(a / 4);
  }
  return Math.floor(365.25 * (yy + 4716)) + Math.floor(30.6001 * (mm + 1)) + d + b - 1524;
}

// The moment of term `term` (1..24) of civil year `year`, as a Julian day of
// standard time of 120° E. `guessJd` lies within a few days of it.
function termJulianDay(term, guessJd) {
  const start = new Astronomy.AstroTime(guessJd - kJ2000 - 3);
  const t = Astronomy.SearchSunLongitude(longitudeOf(term), start, 6);
  if (!t) throw new Error(`no term ${term} near JD ${guessJd}`);
  return t.ut + kJ2000 + 8 / 24;
}

// Terms 1..24 of a civil year as whole minutes since −849-01-01 00:00
// (standard time of 120° E), rounded to the nearest minute; index 0 unused.
// Which crossing belongs to which year follows the engine's term series
// (in the Julian centuries 小寒 falls in the December before).
function termMinutes(year) {
  const out = [null];
  const newYearJd = civilJdn(year, 1, 1) - 0.5;
  for (let term = 1; term <= 24; term++) {
    const guess = newYearJd - 1 + series.termDayOfYear(year, term);
    out.push(Math.round((termJulianDay(term, guess) - kEpochJd) * 1440));
  }
  return out;
}

// A minute count as { y, m, d, hour, minute }.
function momentOf(minutes) {
  const day = Math.floor(minutes / 1440), inDay = minutes - 1440 * day;
  return { ...civilDate(Math.round(kEpochJd + 0.5) + day), hour: Math.floor(inDay / 60), minute: inDay % 60 };
}

module.exports = { termMinutes, termJulianDay, momentOf, civilDate, civilJdn, kEpochJd };
