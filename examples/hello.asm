; Prints a greeting on the upper screen and returns to BASIC.
; Load the tape, or build it from this folder with: ../build/release/keldo hello

        ORG 32768
        LD A,2          ; channel 2 is the upper screen
        CALL 1601H      ; CHAN-OPEN: the ROM prints there from now on
        LD HL,GREETING
        CALL PRINT      ; not defined here: taken from LIB/PRINT.ASM
        RET

GREETING DEFM "Hello from KELDO!"
        DEFB 13,0       ; a new line, then the end of the text
