// The compact table of term moments, −849..2100 (see README.md, "Solar
// terms"). Per year: the minute of 小寒 (term 1) since −849-01-01 00:00,
// standard time of 120° E; for terms 2..24 the minutes after 小寒 are a cubic
// in the year, the same for every year, plus a residual 0..63 of one
// base64 character.
'use strict';

const kShift = 36n;                 // the model's fixed point: value >> 36
const kCentre = 600;                // u = year − 600
const kAlphabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';

// Least squares polynomial of degree `deg` through (xs, ys).
function fit(xs, ys, deg) {
  const n = deg + 1, a = Array.from({ length: n }, () => new Array(n + 1).fill(0));
  xs.forEach((x, i) => {
    const p = Array.from({ length: n }, (_, j) => x ** j);
    for (let r = 0; r < n; r++) {
      for (let c = 0; c < n; c++) a[r][c] += p[r] * p[c];
      a[r][n] += p[r] * ys[i];
    }
  });
  for (let i = 0; i < n; i++) {
    const pivot = a[i][i];
    for (let j = i; j <= n; j++) a[i][j] /= pivot;
    for (let r = 0; r < n; r++) {
      if (r === i) continue;
      const f = a[r][i];
      for (let j = i; j <= n; j++) a[r][j] -= f * a[i][j];
    }
  }
  return a.map((row) => row[n]);
}

// The model's value (minutes after 小寒) for coefficients c (BigInt) and year y.
function modelValue(c, y) {
  const u = BigInt(y - kCentre);
  return Number((c[0] + u * (c[1] + u * (c[2] + u * c[3]))) >> kShift);
}

// rows[i] = minutes of terms 1..24 (index 0..23) of year firstYear + i.
function termTable(rows, firstYear) {
  const years = rows.map((_, i) => firstYear + i);
  const models = [[0n, 0n, 0n, 0n]];
  const residuals = rows.map(() => []);
  for (let k = 1; k < 24; k++) {
    const offsets = rows.map((r) => r[k] - r[0]);
    const f = fit(years.map((y) => (y - kCentre) / 1000), offsets, 3);
    const c = f.map((v, j) => BigInt(Math.round(v * 2 ** 36 / 1000 ** j)));
    const raw = offsets.map((o, i) => o - modelValue(c, years[i]));
    c[0] += BigInt(Math.min(...raw)) << kShift;
    const r = offsets.map((o, i) => o - modelValue(c, years[i]));
    if (Math.min(...r) < 0 || Math.max(...r) > 63) throw new Error(`term ${k + 1}: residuals ${Math.min(...r)}..${Math.max(...r)}`);
    models.push(c);
    r.forEach((v, i) => residuals[i].push(kAlphabet[v]));
  }
  return { models, anchors: rows.map((r) => r[0]), residuals: residuals.map((r) => r.join('')) };
}

// The inverse, as the engine reads it: minutes of term `term` of row i.
function termOf(table, i, firstYear, term) {
  if (term === 1) return table.anchors[i];
  const r = kAlphabet.indexOf(table.residuals[i][term - 2]);
  return table.anchors[i] + modelValue(table.models[term - 1], firstYear + i) + r;
}

module.exports = { termTable, termOf };
