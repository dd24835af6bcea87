// Loaded into node ahead of a program built for the browser (node --require):
// just enough of a page's sound interface for SDL to open its audio device,
// which nothing ever plays. The program can then use the mixer as in a page.
'use strict';
class AudioContext {
  constructor() {
    this.sampleRate = 44100;
    this.state = 'running';
    this.destination = {};
  }
  createScriptProcessor() {
    return { connect() {}, disconnect() {}, onaudioprocess: null };
  }
  resume() { return Promise.resolve(); }
  close() { return Promise.resolve(); }
}
globalThis.AudioContext = AudioContext;
globalThis.navigator = { userAgent: 'node' };
globalThis.document = { getElementById: () => null, addEventListener() {}, removeEventListener() {} };
