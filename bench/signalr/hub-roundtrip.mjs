// The JavaScript side of the hub round-trip benchmark: the current SignalR Core client invokes
// "Echo" and awaits its completion, with 1 or 16 invocations in flight, for a few seconds each.
//
//   node hub-roundtrip.mjs HUB_URL [SECONDS]
// The packages come from tests/platform/signalr/node (npm ci there first).

import { createRequire } from 'node:module';

const require = createRequire(new URL('../../tests/platform/signalr/node/package.json', import.meta.url));
const signalR = require('@microsoft/signalr');

const url = process.argv[2];
const seconds = Number(process.argv[3] || 3);
if (!url) {
  console.error('usage: node hub-roundtrip.mjs HUB_URL [SECONDS]');
  process.exit(2);
}

const connection = new signalR.HubConnectionBuilder()
  .withUrl(url, { transport: signalR.HttpTransportType.WebSockets })
  .configureLogging(signalR.LogLevel.Warning)
  .build();
await connection.start();

async function run(inFlight, ms) {
  let count = 0;
  const start = process.hrtime.bigint();
  const end = start + BigInt(ms) * 1000000n;
  while (process.hrtime.bigint() < end) {
    const calls = [];
    for (let i = 0; i < inFlight; ++i) calls.push(connection.invoke('Echo', i));
    await Promise.all(calls);
    count += inFlight;
  }
  const elapsed = Number(process.hrtime.bigint() - start) / 1e9;
  return count / elapsed;
}

for (const inFlight of [1, 16]) {
  await run(inFlight, 500);  // warm-up
  const rate = await run(inFlight, seconds * 1000);
  console.log(`JavaScript client  in_flight:${inFlight}  round_trips_per_s=${Math.round(rate)}`);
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

for (const inFlight of [1, 16]) {
  const us = await at60Fps(inFlight, 180);
  console.log(`JavaScript client  at 60 fps  in_flight:${inFlight}  cpu_us_per_round_trip=${us.toFixed(1)}`);
}
await connection.stop();
