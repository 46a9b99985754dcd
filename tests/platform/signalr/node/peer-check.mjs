// Tries the sandbox hubs with two widely used JavaScript clients: the current SignalR Core client
// and a maintained classic SignalR client for Node.js. Each connects, invokes a method with a
// result and one that fails, receives pushes and closes. Passing shows the sandbox speaks the real
// protocols, so the C++ clients tested against it speak them too.
//
//   node peer-check.mjs PATH/TO/sandbox_hubs_server

import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import assert from 'node:assert/strict';
import * as signalR from '@microsoft/signalr';
import { Client as ClassicClient } from 'node-signalr';

const here = path.dirname(fileURLToPath(import.meta.url));
const serverProgram = process.argv[2];
if (!serverProgram) {
  console.error('usage: node peer-check.mjs SANDBOX_HUBS_SERVER');
  process.exit(2);
}
const token = 'peer-check-token';
// The demo's table hubs, served beside the protocol scenario at their own paths.
const demo = path.join(here, '..', '..', '..', '..', 'sandbox', 'scenarios', 'demo');

function startServer() {
  const child = spawn(serverProgram, [
    '--core', path.join(here, 'core-hub.json'),
    '--core', path.join(demo, 'tlmn.json'), '--core-path', '/tlmn/hub',
    ...['baccarat', 'sedie', 'sicbo'].flatMap((game) => ['--core', path.join(demo, `${game}.json`), '--core-path', `/${game}/hub`]),
    '--classic', path.join(here, 'classic-hub.json'),
    '--core-token', token,
  ], { stdio: ['pipe', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    child.once('error', reject);
    child.once('exit', (code) => reject(new Error(`the sandbox hub server exited (${code})`)));
    createInterface({ input: child.stdout }).once('line', (line) => resolve({ child, urls: JSON.parse(line) }));
  });
}

function within(ms, promise, what) {
  let timer;
  const timeout = new Promise((_, reject) => { timer = setTimeout(() => reject(new Error(`${what}: no answer in ${ms} ms`)), ms); });
  return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

function waitFor(register) {
  return new Promise((resolve) => register((...args) => resolve(args)));
}

async function checkCore(url) {
  const refused = new signalR.HubConnectionBuilder()
    .withUrl(url, { accessTokenFactory: () => 'wrong' })
    .configureLogging(signalR.LogLevel.None)
    .build();
  await assert.rejects(refused.start(), /401|Unauthorized/i, 'a wrong bearer token is refused');

  const connection = new signalR.HubConnectionBuilder()
    .withUrl(url, { accessTokenFactory: () => token })
    .configureLogging(signalR.LogLevel.Warning)
    .build();
  const welcome = waitFor((done) => connection.on('welcome', done));
  const added = waitFor((done) => connection.on('added', done));
  const closed = waitFor((done) => connection.onclose(done));
  await within(10000, connection.start(), 'core start');
  assert.deepEqual(await within(5000, welcome, 'core welcome push'), ['xin chào', 7]);
  assert.equal(await within(5000, connection.invoke('Add', 20, 22), 'core invoke'), 42);
  assert.deepEqual(await within(5000, added, 'core push after the call'), [42]);
  await assert.rejects(within(5000, connection.invoke('Fail'), 'core failing invoke'), /refused by the scenario/);
  assert.deepEqual(await within(5000, connection.invoke('Echo', { Id: 3, Name: 'Bàn' }), 'core echo'), { Id: 3, Name: 'Bàn' });
  await within(5000, connection.send('Echo', 'one-way'), 'core send');
  await within(5000, connection.stop(), 'core stop');
  const [error] = await within(5000, closed, 'core close');
  assert.equal(error, undefined, 'a clean stop closes without an error');
}

// The demo's card and casino hub scenarios as the reference client sees them: the card lobby's
// "message" push with its code and parameters, the ping, and each casino hub's EnterGame reply.
async function checkTables(urls) {
  const open = async (hubPath) => {
    const connection = new signalR.HubConnectionBuilder()
      .withUrl(urls.cores[hubPath], { accessTokenFactory: () => token })
      .configureLogging(signalR.LogLevel.Warning)
      .build();
    await within(10000, connection.start(), `${hubPath} start`);
    return connection;
  };
  const card = await open('/tlmn/hub');
  const message = waitFor((done) => card.on('message', done));
  await within(5000, card.send('EnterLobby', 1), 'EnterLobby');
  const [content, seconds] = await within(5000, message, 'the lobby message push');
  assert.deepEqual(content, { Code: 11007, Prms: [50000, 1] });
  assert.equal(seconds, 3);
  await within(5000, card.send('PingPong'), 'PingPong');
  await within(5000, card.stop(), 'card hub stop');

  for (const hubPath of ['/baccarat/hub', '/sedie/hub', '/sicbo/hub']) {
    const casino = await open(hubPath);
    assert.deepEqual(await within(5000, casino.invoke('EnterGame', 1), `${hubPath} EnterGame`), { c: 0, m: '' });
    await within(5000, casino.stop(), `${hubPath} stop`);
  }
}

async function checkClassic(url) {
  const client = new ClassicClient(url, ['gameHub']);
  client.reconnectDelayTime = 500;
  const welcome = waitFor((done) => client.connection.hub.on('gameHub', 'welcome', done));
  const added = waitFor((done) => client.connection.hub.on('gameHub', 'added', done));
  const connected = waitFor((done) => client.on('connected', done));
  const errors = [];
  client.on('error', (e) => errors.push(e));
  client.start();
  try {
    await within(10000, connected, 'classic connect');
    assert.deepEqual(await within(5000, welcome, 'classic welcome push'), ['xin chào', 7]);
    assert.equal(await within(5000, client.connection.hub.call('gameHub', 'Add', 20, 22), 'classic call'), 42);
    assert.deepEqual(await within(5000, added, 'classic push after the call'), [42]);
    await assert.rejects(within(5000, client.connection.hub.call('gameHub', 'Fail'), 'classic failing call'),
      (e) => String(e).includes('refused by the scenario'));
    assert.deepEqual(await within(5000, client.connection.hub.call('gameHub', 'Echo', [1, 'hai']), 'classic echo'), [1, 'hai']);
    assert.deepEqual(errors, [], 'no client errors');
  } finally {
    client.end();
  }
}

const { child, urls } = await startServer();
let passed = 0;
let failed = 0;
for (const [name, check, url] of [['core client', checkCore, urls.core], ['table hubs', checkTables, urls],
                                   ['classic client', checkClassic, urls.classic]]) {
  try {
    await check(url);
    console.log(`ok: ${name}`);
    ++passed;
  } catch (e) {
    console.log(`FAILED: ${name}: ${e.stack || e}`);
    ++failed;
  }
}
child.stdin.end();
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
