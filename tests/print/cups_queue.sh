# A cups-pdf queue as the system's default printer for a while, on a CUPS scheduler that is
# started here if none runs. cups_queue_down undoes every step: the queue, its configuration,
# the previous default printer and the scheduler started here. Needs root.
# shellcheck shell=bash

CUPS_QUEUE=QuadreloTestPDF
CUPS_INSTANCE=quadrelotest
# cups-pdf reads this file for the device cups-pdf:/quadrelotest, so the test's output folder
# leaves the global configuration alone.
CUPS_QUEUE_CONF=/etc/cups/cups-pdf-$CUPS_INSTANCE.conf
CUPS_PDF_PPD=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
cups_started_pid=
cups_previous_default=
cups_queue_added=

# lpstat exits 0 either way; only its text tells.
cups_scheduler_running() {
    [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]
}

# Prints why this machine cannot have the queue, or nothing where it can.
cups_queue_missing_reason() {
    if [ "$(id -u)" -ne 0 ]; then echo "adding a printer needs root"; return; fi
    local tool
    for tool in cupsd lpadmin lpstat; do
        command -v "$tool" >/dev/null || { echo "$tool is not installed (package cups)"; return; }
    done
    [ -x /usr/lib/cups/backend/cups-pdf ] || echo "the cups-pdf backend is not installed (printer-driver-cups-pdf)"
}

# Starts a scheduler if none runs; its log goes to the named file. Fails where none comes up.
cups_scheduler_up() {
    cups_scheduler_running && return 0
    cupsd -f >"$1" 2>&1 &
    cups_started_pid=$!
    local tries
    # Up to 10 s, longer by the factor the build gives its slower trees' tests.
    for tries in $(seq $((200 * ${QUADRELO_WAIT_FACTOR:-1}))); do
        cups_scheduler_running && return 0
        kill -0 "$cups_started_pid" 2>/dev/null || break
        sleep 0.05
    done
    return 1
}

# Adds the queue writing into the named folder and makes it the default printer.
cups_queue_up() {
    local out=$1
    cups_previous_default=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
    [ "$cups_previous_default" = "$CUPS_QUEUE" ] && cups_previous_default=
    mkdir -p "$out"
    chmod 1777 "$out"
    # TitlePref and Label make the file name the job title alone: Quadrelo.pdf.
    printf 'Out %s\nLabel 0\nTitlePref 1\nGrp lpadmin\n' "$out" >"$CUPS_QUEUE_CONF"
    cups_queue_added=1
    # lpadmin warns that printer drivers are deprecated; the queue works all the same.
    lpadmin -p "$CUPS_QUEUE" -E -v "cups-pdf:/$CUPS_INSTANCE" -m "$CUPS_PDF_PPD" -o TitlePref=1 -o Label=0 2>/dev/null
    # The system default: lpoptions -d would set only the user's.
    lpadmin -d "$CUPS_QUEUE"
    [ "$(lpstat -d)" = "system default destination: $CUPS_QUEUE" ]
}

cups_queue_down() {
    if [ -n "$cups_queue_added" ]; then
        lpadmin -x "$CUPS_QUEUE" 2>/dev/null || true
        rm -f "$CUPS_QUEUE_CONF"
        if [ -n "$cups_previous_default" ]; then lpadmin -d "$cups_previous_default" || true; fi
        cups_queue_added=
    fi
    if [ -n "$cups_started_pid" ]; then
        kill "$cups_started_pid" 2>/dev/null || true
        wait "$cups_started_pid" 2>/dev/null || true
        cups_started_pid=
    fi
}
