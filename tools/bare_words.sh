#!/usr/bin/env bash
# Lists the places in engine code that index a shared record with a literal word number or
# name a component by its bare number: a call of a record accessor (jobctl, setblk, cmprec,
# calcwork, prtrec, the MATPROP words, dc2blk, dc3blk, inpval, inpflg, conejn, uhxelem,
# coneinp, headinp[..], or a local reference or view bound to one of them) whose word
# argument is a number, a CMPTAB cell with a literal component or column, a literal assigned
# to the current component word of JOBCTL, and a literal DSKIO slot. The layout headers of
# frame/layout/ are where the numbers are written, so they are not scanned.
#
# This is the quick lister, line by line. The test BareWordScan in tests/tools/word_scan_test.cpp
# holds the same rules (tools/word_scan.hpp) and is the check of record: it also reads a call
# that runs over lines, leaves out block comments, counts cmptab.get(..) cells, binds
# references and views of the CMPTAB table, views of the MATPROP words and views that return
# a word by value, and keeps a name bound inside a function to that function; so it finds
# more than this lister does.
#
#   tools/bare_words.sh [FOLDER...]     (default: every engine folder; prints file:line: text
#                                        and a count on stderr)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
folders=("$@")
if [ ${#folders[@]} -eq 0 ]; then
  folders=(frame report materials shells extpressure flanges flangereport floatinghead expjoints
           tubesheets uhx uhxreport nozzles nozzlereport localloads saddles kettle platform host)
fi
find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.hpp' \) -not -path 'frame/layout/*' -print0 |
  sort -z | xargs -0 perl -e '
my $records = qr/(?:jobctl|setblk|cmprec|calcwork|prtrec|matprop\s*\.\s*value|dc2blk|dc3blk|inpval|inpflg|conejn|uhxelem|coneinp|headinp\s*\[[^\]]*\])/;
my $num = qr/(?:\(\s*)*(?:static_cast<[\w:]+>\s*\(\s*)?(?:I64|Real|std::size_t|std::int64_t)?\s*[\{\(]?\s*-?\d+(?:\.\d*)?[fFuUlL]*\s*[\}\)]?/;
my $count = 0;
for my $file (@ARGV) {
  open my $fh, "<", $file or next;
  my @lines = <$fh>;
  close $fh;
  my %alias;
  for my $l (@lines) {
    my $c = $l; $c =~ s{//.*}{};
    # a reference or a span bound to a shared record: Words<N>& cr = st.cmprec;
    while ($c =~ /(\w+)\s*=\s*(?:[\w\.\(\)\->]*?\.)?$records\b\s*;/g) { $alias{$1} = 1; }
    while ($c =~ /&\s*(\w+)\s*(?:=|\{|\()\s*(?:[\w\.\(\)\->]*?\.)?$records\b\s*[;\}\)]/g) { $alias{$1} = 1; }
  }
  # views: auto r1 = [&](std::size_t k) -> Real& { return cr(kRecord1 + k); };
  for my $pass (1..2) {
    for my $l (@lines) {
      my $c = $l; $c =~ s{//.*}{};
      while ($c =~ /(\w+)\s*=\s*\[[^\]]*\]\s*\([^)]*\)[^{]*\{\s*return\s+(?:[\w\.]*\.)?(\w+)\s*\(/g) {
        my ($v, $a) = ($1, $2);
        $alias{$v} = 1 if $alias{$a} || $a =~ /^$records$/;
      }
      # the same view as a function: Real& r2(std::size_t w) { return engine().cmprec(50 + w); }
      while ($c =~ /&\s*(\w+)\s*\([^)]*\)\s*(?:const\s*)?\{\s*return\s+(?:[\w\.\(\)]*\.)?(\w+)\s*(?:\[[^\]]*\]\s*)?\(/g) {
        my ($v, $a) = ($1, $2);
        $alias{$v} = 1 if $alias{$a} || $a =~ /^$records$/ || $a eq "headinp";
      }
    }
  }
  my $names = join("|", map { quotemeta } sort keys %alias);
  my $acc = $names ? qr/(?:(?:\.|->|\b)$records|\b(?:$names))/ : qr/(?:(?:\.|->|\b)$records)/;
  my $n = 0;
  for my $l (@lines) {
    $n++;
    my $c = $l; $c =~ s{//.*}{}; $c =~ s{"(?:[^"\\]|\\.)*"}{""}g;
    my $hit = 0;
    $hit = 1 if $c =~ /$acc\s*\(\s*$num\s*[\)\+\-,]/;
    $hit = 1 if $c =~ /$acc\s*\.\s*words\s*\(\s*$num\s*[,\+\-]/;
    $hit = 1 if $c =~ /\bcmptab\s*\(\s*$num\s*[,\+\-]/;
    $hit = 1 if $c =~ /\bcmptab\s*\([^,()]*(?:\([^()]*\)[^,()]*)*,\s*$num\s*\)/;
    $hit = 1 if $c =~ /kComponentNumber\s*\)\s*=\s*$num\s*;/;
    $hit = 1 if $c =~ /\bDSKIO\s*\([^,]*,[^,]*,[^,]*,\s*$num\s*,/;
    if ($hit) { $count++; my $t = $l; $t =~ s/^\s+//; print "$file:$n: $t"; }
  }
}
print STDERR "$count bare\n";
'
