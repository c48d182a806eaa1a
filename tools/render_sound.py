#!/usr/bin/env python3
"""Renders a tune, or a table of sounds, to Ogg Vorbis.

    render_sound.py SOUND_FONT TUNE.abc OUT_DIR        writes OUT_DIR/<tune>.ogg
    render_sound.py SOUND_FONT TABLE.sounds OUT_DIR    writes OUT_DIR/<sound>.ogg for each sound of the table

See docs/formats/sound.md.
"""
import re
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

RATE = "44100"
RAW = ["-t", "f32", "-r", RATE, "-c", "2"]  # What passes between the steps: floats, so that no step rounds or dithers.
MUSIC_LOUDNESS = -21  # RMS, in dB. Every tune is brought to it, so that a change of theme is no change of volume.
MUSIC_PEAK = -5  # Leaves room for sounds on top of the music.
HEADROOM = -18  # Layers are made and summed this far down, then the sum is brought up to its peak.

# General MIDI programs, counted from 0.
INSTRUMENTS = {
    "piano": 0, "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "bells": 14, "accordion": 21, "guitar": 24, "bass": 32, "pizzicato": 45, "harp": 46, "strings": 48, "trombone": 57,
    "tuba": 58, "horn": 60, "bassoon": 70, "clarinet": 71, "flute": 73, "whistle": 78, "kalimba": 108, "fiddle": 110,
    "woodblock": 115, "surf": 122, "applause": 126,
}


class SoundError(Exception):
    pass


@dataclass
class Layer:
    line: int
    starts: list
    gain: float
    source: str
    recipe: list


@dataclass
class Sound:
    name: str
    peak: float = -12
    length: float = 0
    overlap: float = 0
    layers: list = field(default_factory=list)


def run(*command):
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise SoundError(f"{command[0]} failed: {(result.stderr or result.stdout).strip()}")
    return result.stdout + result.stderr


class Studio:
    """The steps of rendering. Each takes and gives files of raw samples in one scratch folder."""

    def __init__(self, sound_font, folder):
        self.sound_font = sound_font
        self.folder = Path(folder)
        self.takes = 0

    def new_file(self, suffix=".f32"):
        self.takes += 1
        return self.folder / f"{self.takes}{suffix}"

    def perform(self, abc_file, reverb):
        midi, take = self.new_file(".mid"), self.new_file()
        report = run("abc2midi", abc_file, "-o", midi)
        # abc2midi exits with 0 even when a bar is a beat short.
        complaints = [line for line in report.splitlines() if line.startswith(("Error", "Warning"))]
        if complaints:
            raise SoundError("; ".join(complaints))
        run("fluidsynth", "-niq", "-g", "0.3", "-r", RATE, "-C0", f"-R{int(reverb)}", "-T", "raw", "-O", "float", "-F", take,
            "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0",
            "-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.damp=0.4", self.sound_font, midi)
        return take

    def play_notes(self, instrument, notes_per_second, notes):
        voice = "channel 10" if instrument == "drums" else f"program {INSTRUMENTS[instrument]}"
        score = self.new_file(".abc")
        score.write_text(f"X:1\nT:\nM:none\nL:1/4\nQ:1/4={round(notes_per_second * 60)}\nK:C\n%%MIDI {voice}\n{notes}\n")
        return self.perform(score, reverb=False)

    def synthesise(self, effects):
        take = self.new_file()
        run("sox", "-R", "-r", RATE, "-c", "2", "-n", *RAW, take, *effects)
        return take

    def process(self, source, *effects):
        take = self.new_file()
        run("sox", *RAW, source, *RAW, take, *effects)
        return take

    def mix(self, sources):
        if len(sources) == 1:
            return sources[0]
        take = self.new_file()
        run("sox", "-m", *[word for source in sources for word in ("-v", "1", *RAW, source)], *RAW, take)
        return take

    def levels(self, source):
        """The peak and the RMS level, in dB."""
        report = run("sox", *RAW, source, "-n", "stats")
        return [float(re.search(rf"{name} lev dB\s+(\S+)", report)[1]) for name in ("Pk", "RMS")]

    def encode(self, source, target, *effects):
        wave = self.new_file(".wav")
        run("sox", *RAW, source, wave, *effects)
        run("oggenc", "--quiet", "--quality", "3", "--serial", "1", "-o", target, wave)


def end_in_silence(fade_seconds):
    """Effects that cut off the inaudible tail, and fade both ends so that the first and last samples are zero."""
    return ["reverse", "silence", 1, 0.002, "-58d", "fade", "h", fade_seconds, "reverse", "fade", "h", 0.002]


def render_tune(studio, tune, target):
    take = studio.perform(tune, reverb=True)
    peak, loudness = studio.levels(take)
    gain = min(MUSIC_LOUDNESS - loudness, MUSIC_PEAK - peak)
    # A tune starts from silence and rings out into it, so it can follow itself or any other without a click.
    studio.encode(take, target, "gain", gain, *end_in_silence(0.4))


def render_layer(studio, layer):
    """One take for each time the layer starts."""
    if layer.source == "sox":
        take = studio.synthesise(layer.recipe)
    else:
        take = studio.play_notes(layer.source, float(layer.recipe[0]), " ".join(layer.recipe[1:]))
    return [studio.process(take, "gain", "-n", HEADROOM + layer.gain, "pad", start) for start in layer.starts]


def close_loop(studio, take, length, overlap):
    """Fades what sounds after `length` into the beginning, so that the last sample leads on to the first."""
    body = studio.process(take, "trim", 0, length, "fade", "q", overlap)
    tail = studio.process(take, "trim", length, overlap, "fade", "q", 0, overlap, overlap)
    return studio.mix([body, tail])


def render_sound(studio, sound, table, target):
    takes = []
    for layer in sound.layers:
        try:
            takes += render_layer(studio, layer)
        except (SoundError, ValueError) as error:
            raise SoundError(f"{table}:{layer.line}: {error}") from error
    take = studio.mix(takes)
    if sound.overlap:
        studio.encode(close_loop(studio, take, sound.length, sound.overlap), target, "gain", "-n", sound.peak)
    elif sound.length:
        studio.encode(take, target, "pad", 0, sound.length, "fade", "h", 0.002, sound.length, sound.length / 3,
                      "gain", "-n", sound.peak)
    else:
        studio.encode(take, target, "gain", "-n", sound.peak, *end_in_silence(0.02))


def parse_heading(name, options):
    sound = Sound(name)
    for option in options:
        key, _, value = option.partition("=")
        if key not in ("peak", "length", "overlap"):
            raise ValueError(f'no option "{key}" (there are: peak, length, overlap)')
        setattr(sound, key, float(value))
    return sound


def parse_layer(number, words):
    starts, gain, source, *recipe = words
    if source not in ("sox", "drums", *INSTRUMENTS):
        raise ValueError(f'no instrument "{source}" (there are: sox, drums, {", ".join(INSTRUMENTS)})')
    return Layer(number, [float(start) for start in starts.split(",")], float(gain), source, recipe)


def read_table(table):
    sounds = []
    for number, line in enumerate(table.read_text().splitlines(), 1):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        try:
            if not line[0].isspace():
                sounds.append(parse_heading(words[0], words[1:]))
            elif sounds:
                sounds[-1].layers.append(parse_layer(number, words))
            else:
                raise ValueError("a layer needs a sound's name above it")
        except ValueError as error:
            raise SoundError(f"{table}:{number}: {error}") from error
    return sounds


def render(sound_font, source, out_dir):
    out_dir.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        studio = Studio(sound_font, folder)
        if source.suffix == ".sounds":
            for sound in read_table(source):
                render_sound(studio, sound, source, out_dir / f"{sound.name}.ogg")
            return
        try:
            render_tune(studio, source, out_dir / f"{source.stem}.ogg")
        except SoundError as error:
            raise SoundError(f"{source}: {error}") from error


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    try:
        render(*map(Path, sys.argv[1:]))
    except (SoundError, OSError) as error:
        sys.exit(str(error))
