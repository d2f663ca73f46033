"""Checks every header of one message, the message's own and each part's, and prints one problem a
line (nothing when there is none):
  - Python's email package reads it under policy.strict, which raises at a defect of the message,
    and no header it parses has a defect;
  - RFC 5322: header lines end in CR LF, hold ASCII only, none is longer than 998 characters, none
    is longer than 78 where a blank would have let it fold, no folded line is blank;
  - RFC 2047: an encoded-word is at most 75 characters, is whole UTF-8, stands apart from the text
    before and after it, and a line that holds one is at most 76 characters, whether or not a blank
    could have folded it (encoded-words can always be made shorter).
"""
import base64
import re
import sys
from email import message_from_bytes, policy

ENCODED_WORD = re.compile(rb"=\?([^?\s]+)\?([BbQq])\?([^?\s]*)\?=")

raw = open(sys.argv[1], "rb").read()
problems = []


def problem(text):
    problems.append(text)


def check_field(lines):
    name = lines[0].split(b":", 1)[0].decode("ascii", "replace")
    for n, line in enumerate(lines):
        if len(line) > 998:
            problem("%s: a line of %d characters" % (name, len(line)))
        if n > 0 and not line.strip():
            problem("%s: a blank folded line" % name)
        if ENCODED_WORD.search(line):
            if len(line) > 76:
                problem("%s: a line of %d characters with an encoded-word: %r" % (name, len(line), line[:100]))
        # Beyond 78 only where no blank could have folded it: the first line holds the name and
        # one stretch of the value, a folded line one stretch.
        elif len(line) > 78 and len(line.split()) > (2 if n == 0 else 1):
            problem("%s: a line of %d characters that could fold: %r" % (name, len(line), line[:100]))
    value = b"".join(lines)[len(name) + 1:]
    for m in ENCODED_WORD.finditer(value):
        word = m.group(0)
        if len(word) > 75:
            problem("%s: an encoded-word of %d characters" % (name, len(word)))
        before = value[m.start() - 1:m.start()]
        after = value[m.end():m.end() + 1]
        if before not in (b"", b" ", b"\t"):
            problem("%s: an encoded-word right after %r" % (name, before))
        if after not in (b"", b" ", b"\t"):
            problem("%s: an encoded-word right before %r" % (name, after))
        if m.group(2) in (b"B", b"b"):
            try:
                base64.b64decode(m.group(3), validate=True).decode(m.group(1).decode())
            except (ValueError, LookupError) as e:
                problem("%s: an encoded-word that does not decode (%s)" % (name, e))


def check_block(block):
    if any(byte > 127 for line in block for byte in line):
        problem("a byte outside ASCII in a header")
    fields = []
    for line in block:
        if line[:1] in (b" ", b"\t"):
            if not fields:
                problem("a header that begins with a folded line")
                continue
            fields[-1].append(line)
        else:
            if b":" not in line:
                problem("a header line without a name: %r" % line[:100])
            fields.append([line])
    for field in fields:
        check_field(field)


try:
    msg = message_from_bytes(raw, policy=policy.strict)
except Exception as e:
    print("policy.strict: %s: %s" % (type(e).__name__, e))
    sys.exit(0)

lines = raw.split(b"\r\n")
if any(b"\r" in line or b"\n" in line for line in lines):
    problem("a line end other than CR LF")

# The message's own header, then each part's: from its boundary line up to its empty line.
boundary = msg.get_boundary()
starts = [0] + [i + 1 for i, line in enumerate(lines) if boundary and line == b"--" + boundary.encode()]
for start in starts:
    end = lines.index(b"", start) if b"" in lines[start:] else len(lines)
    check_block(lines[start:end])

for part in msg.walk():
    for name in part.keys():
        for value in part.get_all(name):
            for defect in getattr(value, "defects", ()):
                problem("%s: %s: %s" % (name, type(defect).__name__, defect))

for p in problems:
    print(p)
