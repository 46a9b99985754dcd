// The JavaScript side of the hub round-trip benchmark: the current SignalR Core client invokes
// "Echo" and awaits its completion, with 1 or 16 invocations in flight, for a few seconds each,
// then 60 times a second for the CPU time a round trip costs.
//
//   node hub-roundtrip.mjs HUB_URL [SECONDS [CASE...]]
// CASE is 1 or 16 (round trips with that many in flight) or fps (both at 60 frames a second); all
// three without one. With $PORTAL_HUB_PID (the hub program's process) each rate also gives the
// hub's CPU share over its timed stretch. The packages come from tests/platform/signalr/node (npm
// ci there first).

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(new URL('../../tests/platform/signalr/node/package.json', import.meta.url));
const signalR = require('@microsoft/signalr');

const url = process.argv[2];
const seconds = Number(process.argv[3] || 3);
const cases = process.argv.length > 4 ? process.argv.slice(4) : ['1', '16', 'fps'];
if (!url || cases.some((c) => !['1', '16', 'fps'].includes(c))) {
  console.error('usage: node hub-roundtrip.mjs HUB_URL [SECONDS [1|16|fps]...]');
  process.exit(2);
}

// CPU seconds of the hub program (all threads), from the fields after the command's parenthesis.
const hubPid = process.env.PORTAL_HUB_PID;
const ticksPerSecond = 100;  // USER_HZ, the unit of /proc/PID/stat on Linux
function hubCpuSeconds() {
  const stat = readFileSync(`/proc/${hubPid}/stat`, 'utf8');
  const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  return (Number(fields[11]) + Number(fields[12])) / ticksPerSecond;
}

const connection = new signalR.HubConnectionBuilder()
  .withUrl(url, { transport: signalR.HttpTransportType.WebSockets })
  .configureLogging(signalR.LogLevel.Warning)
  .build();
await connection.start();

async function run(inFlight, ms) {
  let count = 0;
  const hubBefore = hubPid ? hubCpuSeconds() : 0;
  const start = process.hrtime.bigint();
  const end = start + BigInt(ms) * 1000000n;
  while (process.hrtime.bigint() < end) {
    const calls = [];
    for (let i = 0; i < inFlight; ++i) calls.push(connection.invoke('Echo', i));
    await Promise.all(calls);
    count += inFlight;
  }
  const elapsed = Number(process.hrtime.bigint() - start) / 1e9;
  const hubShare = hubPid ? (100 * (hubCpuSeconds() - hubBefore)) / elapsed : null;
  return { rate: count / elapsed, hubShare };
}

for (const inFlight of [1, 16]) {
  if (!cases.includes(String(inFlight))) continue;
  await run(inFlight, 500);  // warm-up
  const { rate, hubShare } = await run(inFlight, seconds * 1000);
  const share = hubShare === null ? '' : `  hub_cpu_share=${hubShare.toFixed(0)}`;
  console.log(`JavaScript client  in_flight:${inFlight}  round_trips_per_s=${Math.round(rate)}${share}`);
}
// As the C++ client's program runs: 60 times a second, `inFlight` calls; CPU time per round trip.
async function at60Fps(inFlight, frames) {
  const before = process.cpuUsage();
  let done = 0;
  const calls = [];
  for (let f = 0; f < frames; ++f) {
    for (let i = 0; i < inFlight; ++i) calls.push(connection.invoke('Echo', i).then(() => ++done));
    await new Promise((resolve) => setTimeout(resolve, 1000 / 60));
  }
  await Promise.all(calls);
  const used = process.cpuUsage(before);
  return (used.user + used.system) / done;
}

// Warmed up as the rates are, so that the first frames do not pay for compiling the client.
if (cases.includes('fps')) for (const inFlight of [1, 16]) await run(inFlight, 500);
for (const inFlight of cases.includes('fps') ? [1, 16] : []) {
  const us = await at60Fps(inFlight, 120);  // two seconds, as the C++ benchmark
  console.log(`JavaScript client  at 60 fps  in_flight:${inFlight}  cpu_us_per_round_trip=${us.toFixed(1)}`);
}
await connection.stop();
