"""A loopback SMTP server for the mail tests (Debian's python3-aiosmtpd).

Prints "PORT <n>" once it listens (--receive-buffer <bytes> keeps its connections' receive buffers
that small, and their segments small). Every accepted message goes into the output folder as <n>.eml
(the bytes as received) with <n>.json (the envelope); every QUIT adds a line to sessions.log, and
every message whose connection went away before its reply, without a QUIT, a line to dropped.log.
The server refuses or stalls by address, so that one server serves every case:
  a sender whose local part is "refused"   -> 550 to MAIL FROM
  a recipient whose local part is "refused" -> 550 to RCPT TO
  a sender whose local part is "stall"      -> DATA is never answered
  a sender whose local part is "stallfrom"  -> MAIL FROM is never answered
  a sender whose local part is "stopread"   -> DATA is answered 354, then nothing more is read
  a sender whose local part is "breakdata"  -> DATA is answered 354, and the connection is reset
                                               once the first bytes of the message are in
  a recipient whose local part is "greylisted" -> 451 to RCPT TO
and by the rules in rules.json in the output folder, read afresh at every step:
  {"<STEP>": {"delay": seconds, "reply": "451 4.3.0 Try again later"}, "size_limit": bytes}
where STEP is GREETING, EHLO, HELO, MAIL, RCPT, DATA (the answer to the command), MESSAGE (the
answer to the final ".") or QUIT. The reply is held for the delay, then the rule's reply goes out
instead of the usual one (a MESSAGE rule with a 2xx reply keeps the message). A MESSAGE rule may
also break its answer in two: {"split": n} sends the first n characters after the delay, then
writes the file "begun" into the output folder, and sends the rest once a line "REST" comes on
standard input; and its reply "RESET" or "CLOSE" ends the connection in place of an answer (a
reset, or an orderly close). size_limit is the
largest message taken (the server's SIZE); a larger one is refused with 552 after its final ".".
A held MESSAGE reply behaves as a real server does: when the connection goes away meanwhile the
message is dropped, unless the client sent QUIT first, which ends the transaction in order.
"""
import argparse
import asyncio
import json
import os
import socket
import struct
import sys
import threading

from aiosmtpd.smtp import SMTP


async def never():
    # Stands for a server that stops answering: it waits for nothing that ever comes, until the
    # client gives up and the connection's task is cancelled.
    await asyncio.Event().wait()


def reset(server):
    """Ends the connection with a reset, as a crashed server or a firewall does."""
    sock = server.transport.get_extra_info("socket")
    if sock is not None:
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    server.transport.abort()


def local_part(address):
    return address.split("@", 1)[0].lower()


def rules(out):
    try:
        with open(os.path.join(out, "rules.json")) as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def note(out, name, line):
    with open(os.path.join(out, name), "a") as f:
        f.write(line + "\n")


async def apply_rule(server, step):
    """Waits the step's delay; returns the reply that replaces the usual one, or None."""
    rule = rules(server.event_handler.out).get(step)
    if not rule:
        return None
    # The delay is the slow server itself, the fault under test; the tests wait on what the client does.
    # A hold stands far off the client's limit (2.5 s against 30, 8 against 2), so that a loaded
    # machine stretches neither across the other.
    if rule.get("delay"):
        await asyncio.sleep(float(rule["delay"]))
    return rule.get("reply")


class Handler:
    def __init__(self, out):
        self.out = out
        self.count = 0

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        if local_part(address) == "refused":
            return "550 5.7.1 Sender refused"
        if local_part(address) == "stallfrom":
            await never()
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if local_part(address) == "refused":
            return "550 5.1.1 Recipient refused"
        if local_part(address) == "greylisted":
            return "451 4.7.1 Greylisted, try again later"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if local_part(envelope.mail_from) == "stall":
            await never()
        server.holding = True
        try:
            reply = await apply_rule(server, "MESSAGE")
            if reply in ("RESET", "CLOSE"):
                server.holding = False
                reset(server) if reply == "RESET" else server.transport.close()
                await never()
            rule = rules(self.out).get("MESSAGE") or {}
            if rule.get("split"):
                # The answer's first characters now, the rest later: the client has it only whole.
                # A server that has begun its answer has decided: the message is kept whatever
                # the client does meanwhile.
                whole = reply or "250 Message accepted"
                server.transport.write(whole[:int(rule["split"])].encode("ascii"))
                server.holding = False
                # Written once the first characters are in the client's system: the test's cue.
                note(self.out, "begun", "BEGUN")
                await rest_released.wait()
                rest_released.clear()
                reply = whole
        finally:
            server.holding = False
        if reply and not reply.startswith("2"):
            return reply
        self.count += 1
        base = os.path.join(self.out, str(self.count))
        with open(base + ".tmp", "wb") as f:
            f.write(envelope.original_content)
        with open(base + ".json", "w") as f:
            json.dump({"mail_from": envelope.mail_from, "rcpt_tos": envelope.rcpt_tos}, f)
        os.rename(base + ".tmp", base + ".eml")
        rule = rules(self.out).get("MESSAGE") or {}
        if reply and rule.get("split"):
            return reply[int(rule["split"]):]
        return reply or "250 Message accepted"


class RecordingSMTP(SMTP):
    holding = False  # the reply to a message's final "." is being held
    greeted = False

    def __init__(self, handler, **kwargs):
        limit = rules(handler.out).get("size_limit")
        if limit:
            kwargs["data_size_limit"] = int(limit)
        super().__init__(handler, **kwargs)

    async def push(self, status):
        # The greeting is the first reply of a connection.
        if not self.greeted:
            self.greeted = True
            reply = await apply_rule(self, "GREETING")
            if reply:
                await super().push(reply)
                self.transport.close()
                return
        await super().push(status)

    async def ruled(self, step, usual, arg):
        reply = await apply_rule(self, step)
        if reply:
            await self.push(reply)
        else:
            await usual(arg)

    async def smtp_EHLO(self, arg):
        await self.ruled("EHLO", super().smtp_EHLO, arg)

    async def smtp_HELO(self, arg):
        await self.ruled("HELO", super().smtp_HELO, arg)

    async def smtp_MAIL(self, arg):
        await self.ruled("MAIL", super().smtp_MAIL, arg)

    async def smtp_RCPT(self, arg):
        await self.ruled("RCPT", super().smtp_RCPT, arg)

    async def smtp_DATA(self, arg):
        if self.envelope.mail_from and local_part(self.envelope.mail_from) == "stopread":
            # The client may send: the socket's buffers fill, and the upload stalls.
            await self.push("354 End data with <CR><LF>.<CR><LF>")
            await never()
            return
        if self.envelope.mail_from and local_part(self.envelope.mail_from) == "breakdata":
            await self.push("354 End data with <CR><LF>.<CR><LF>")
            await self._reader.read(1)
            reset(self)
            await never()
            return
        await self.ruled("DATA", super().smtp_DATA, arg)

    async def smtp_QUIT(self, arg):
        note(self.event_handler.out, "sessions.log", "QUIT")
        await self.ruled("QUIT", super().smtp_QUIT, arg)

    def quit_waiting(self):
        return b"QUIT" in bytes(getattr(self._reader, "_buffer", b"")).upper()

    def eof_received(self):
        if self.holding:
            if self.quit_waiting():
                # An orderly end: the transaction is completed first, then QUIT is answered.
                return asyncio.StreamReaderProtocol.eof_received(self)
            self.holding = False
            note(self.event_handler.out, "dropped.log", "DROPPED")
        return super().eof_received()

    def connection_lost(self, error):
        if self.holding:
            self.holding = False
            note(self.event_handler.out, "dropped.log", "DROPPED")
        super().connection_lost(error)


# Set by a line "REST" on standard input: the held rest of a split answer goes out.
rest_released = asyncio.Event()


def read_commands(loop):
    # The test keeps our standard input open and says "REST" there; when it ends, however it
    # ends, so do we.
    for line in sys.stdin:
        if line.strip() == "REST":
            loop.call_soon_threadsafe(rest_released.set)
    os._exit(0)


async def main():
    threading.Thread(target=read_commands, args=(asyncio.get_running_loop(),), daemon=True).start()
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--receive-buffer", type=int, default=0)
    args = parser.parse_args()
    handler = Handler(args.out)
    loop = asyncio.get_running_loop()
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    if args.receive_buffer:
        # Set before listening, so that every connection's window stays that small from its start.
        listener.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, args.receive_buffer)
        # Small segments too: the client's send buffer, sized by them, then takes a write in part.
        listener.setsockopt(socket.IPPROTO_TCP, socket.TCP_MAXSEG, 536)
    listener.bind(("127.0.0.1", 0))
    server = await loop.create_server(
        lambda: RecordingSMTP(handler, hostname="zantof-test", ident="ZanTof test server"), sock=listener)
    print("PORT %d" % server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()


asyncio.run(main())
