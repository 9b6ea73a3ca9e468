// Checks the days that `marivo-cli wedding --all --json` writes against
// lunar-javascript: the lunar date, the day pillar, the weekday, the day's
// god of the twelve, and the rules that only the calendar decides (the
// almanac's 嫁娶, 岁破, 月破, 四离, 四绝, 三娘煞, 月忌, 亥 days). Dev-time only,
// to confirm a fixture before it is committed:
//
//   marivo-cli wedding … --all --json | node check-days.js
'use strict';

const { Solar } = require('lunar-javascript');

const clash = (a, b) => '子丑寅卯辰巳午未申酉戌亥'.indexOf(a) % 6 === '子丑寅卯辰巳午未申酉戌亥'.indexOf(b) % 6 && a !== b;
const monthNames = ['正', '二', '三', '四', '五', '六', '七', '八', '九', '十', '十一', '十二'];
const lunarText = (l) =>
  (l.getMonth() < 0 ? '闰' : '') + monthNames[Math.abs(l.getMonth()) - 1] + '月' + l.getDayInChinese();

function eveOf(solar, names) {
  const next = solar.next(1);
  const table = next.getLunar().getJieQiTable();
  return names.some((n) => table[n] && table[n].toYmd() === next.toYmd());
}

const faults = [];
let count = 0;
const input = require('fs').readFileSync(0, 'utf8').split('\n').filter(Boolean);
for (const line of input) {
  const day = JSON.parse(line);
  const [y, m, d] = day.date.split('-').map(Number);
  const solar = Solar.fromYmd(y, m, d);
  const l = solar.getLunar();
  const dayBranch = l.getDayZhi();
  const expected = {
    lunar: lunarText(l),
    dayPillar: l.getDayInGanZhi(),
    weekday: '周' + solar.getWeekInChinese(),
    god: l.getDayTianShen(),
    黄历不宜嫁娶: !(l.getDayYi().includes('嫁娶') && !l.getDayJi().includes('嫁娶')),
    岁破: clash(dayBranch, l.getYearZhiByLiChun()),
    月破: clash(dayBranch, l.getMonthZhi()),
    四离: eveOf(solar, ['春分', '夏至', '秋分', '冬至', 'DONG_ZHI']),
    四绝: eveOf(solar, ['立春', '立夏', '立秋', '立冬']),
    三娘煞: [3, 7, 13, 18, 22, 27].includes(l.getDay()),
    月忌: [5, 14, 23].includes(l.getDay()),
    亥不嫁娶: dayBranch === '亥',
  };
  for (const [key, want] of Object.entries(expected)) {
    const got = typeof want === 'boolean' ? day.reasons.includes(key) : day[key];
    if (got !== want) faults.push(`${day.date} ${key}: program ${got}, lunar-javascript ${want}`);
  }
  count++;
}
console.log(`${count} days checked, ${faults.length} differences`);
if (faults.length) {
  console.log(faults.slice(0, 30).join('\n'));
  process.exit(1);
}
